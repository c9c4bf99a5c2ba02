#pragma once
// The growth planner's table: one line per row of the plan, one column per
// figure the result-figure table shows there (fields of the command line's
// sweep), each cell the figure the CSV writes as the player's locale writes
// numbers (its digit groups, and the ratio with its decimal separator as the
// main window shows it). A land whose search found no mix says "bez
// výsledku" where its power would be, and keeps only the figures it still
// has (its land and the candidates evaluated). The CSV itself keeps the
// machine form.

#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

#include "rows_table_model.h"
#include "services/result_row.h"

namespace quorvel {
struct ResultFigure;
}  // namespace quorvel

// The columns of the growth planner's table, as RowsTableModel reads them.
struct PlanColumns {
  static std::size_t Count();
  static QString Heading(std::size_t column);
  // The figure of the row in the column, written for the player.
  static QString Cell(const quorvel::ResultRow& row, std::size_t column);
  // A land's search found no mix there, which is not to say no mix exists.
  static QString WhyNoFigures();
};

class PlanTableModel : public RowsTableModel<quorvel::ResultRow, PlanColumns> {
 public:
  using RowsTableModel::RowsTableModel;
};

// The figure of a row, written for the player as the planner's table writes
// it: a build plan's table writes its mixes so.
QString FigureCellText(const quorvel::ResultRow& row, const quorvel::ResultFigure& figure);

// The Czech heading of a sweep's field, by the field's key. Throws
// std::invalid_argument for a key no figure has.
QString ColumnTitle(std::string_view key);
