#include "planner_column_widths.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "planner_table.h"

void FitColumnsToHeadings(QTableView& table) {
  QHeaderView& headings = *table.horizontalHeader();
  for (int column = 0; column < headings.count(); ++column) {
    headings.resizeSection(column, headings.sectionSizeHint(column));
  }
}

void WidenColumnsFor(QTableView& table, const std::vector<quorvel::ResultRow>& rows) {
  if (rows.empty()) return;
  // As the view draws a cell: the text within a margin on each side, and
  // the grid's line; a text a fraction of a pixel wider than its room is
  // cut short, so its width is rounded up.
  const QFontMetricsF metrics(table.font());
  const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  const int beside = 2 * margin + (table.showGrid() ? 1 : 0);
  QHeaderView& headings = *table.horizontalHeader();
  for (int column = 0; column < headings.count(); ++column) {
    int widest = headings.sectionSize(column);
    for (const quorvel::ResultRow& row : rows) {
      const QString figure = CellText(row, static_cast<std::size_t>(column));
      const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(figure)));
      widest = std::max(widest, width + beside);
    }
    if (widest > headings.sectionSize(column)) headings.resizeSection(column, widest);
  }
}
