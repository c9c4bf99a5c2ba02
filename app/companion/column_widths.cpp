#include "column_widths.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <cmath>

void FitColumnsToHeadings(QTableView& table) {
  QHeaderView& headings = *table.horizontalHeader();
  for (int column = 0; column < headings.count(); ++column) {
    headings.resizeSection(column, headings.sectionSizeHint(column));
  }
}

void WidenColumnsFor(QTableView& table, int first, int last) {
  const QAbstractItemModel* model = table.model();
  if (model == nullptr || first > last) return;
  // As the view draws a cell: the text within a margin on each side, and
  // the grid's line; a text a fraction of a pixel wider than its room is
  // cut short, so its width is rounded up.
  const QFontMetricsF tableMetrics(table.font());
  const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  const int beside = 2 * margin + (table.showGrid() ? 1 : 0);
  QHeaderView& headings = *table.horizontalHeader();
  for (int column = 0; column < headings.count(); ++column) {
    int widest = headings.sectionSize(column);
    for (int row = first; row <= last; ++row) {
      const QModelIndex cell = model->index(row, column);
      const QString text = model->data(cell, Qt::DisplayRole).toString();
      // Most cells are in the table's font; a cell of its own font (the
      // player's row in bold) is measured in it.
      const QVariant font = model->data(cell, Qt::FontRole);
      // Its font gives what it sets, the table's font the rest, as the view
      // draws it.
      const qreal advance =
          font.isValid()
              ? QFontMetricsF(font.value<QFont>().resolve(table.font())).horizontalAdvance(text)
              : tableMetrics.horizontalAdvance(text);
      const int width = static_cast<int>(std::ceil(advance));
      widest = std::max(widest, width + beside);
    }
    if (widest > headings.sectionSize(column)) headings.resizeSection(column, widest);
  }
}
