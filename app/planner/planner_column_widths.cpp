#include "planner_column_widths.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "planner_table.h"

void FitColumnsToHeadings(QTableView& table) {
  QHeaderView& headings = *table.horizontalHeader();
  for (int column = 0; column < headings.count(); ++column) {
    headings.resizeSection(column, headings.sectionSizeHint(column));
  }
}

void WidenColumnsFor(QTableView& table, const std::vector<quorvel::ResultRow>& rows) {
  if (rows.empty()) return;
  // As the view sizes a cell: the text within a margin on each side, and
  // the grid's line.
  const QFontMetrics metrics(table.font());
  const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  const int beside = 2 * margin + (table.showGrid() ? 1 : 0);
  QHeaderView& headings = *table.horizontalHeader();
  for (int column = 0; column < headings.count(); ++column) {
    int widest = headings.sectionSize(column);
    for (const quorvel::ResultRow& row : rows) {
      const QString figure = CellText(row, static_cast<std::size_t>(column));
      widest = std::max(widest, metrics.horizontalAdvance(figure) + beside);
    }
    if (widest > headings.sectionSize(column)) headings.resizeSection(column, widest);
  }
}
