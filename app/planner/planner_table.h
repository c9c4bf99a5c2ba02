#pragma once
// The growth planner's table: one line per row of the plan, one column per
// figure the result-figure table shows there (fields of the command line's
// sweep), each cell the figure the CSV writes as the player's locale writes
// numbers (its digit groups, and the ratio with its decimal separator as the
// main window shows it). A land whose search found no mix says "bez
// výsledku" where its power would be, and keeps only the figures it still
// has (its land and the candidates evaluated). The CSV itself keeps the
// machine form.

#include <QAbstractTableModel>
#include <string_view>
#include <vector>

#include "services/result_row.h"

namespace quorvel {
struct ResultFigure;
}  // namespace quorvel

class PlanTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit PlanTableModel(QObject* parent = nullptr);

  void Clear();
  void Append(const std::vector<quorvel::ResultRow>& rows);
  const std::vector<quorvel::ResultRow>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<quorvel::ResultRow> rows_;
};

// The figure of the row in the column, written for the player.
QString CellText(const quorvel::ResultRow& row, std::size_t column);
// The same of any figure: a build plan's table writes its mixes so.
QString FigureCellText(const quorvel::ResultRow& row, const quorvel::ResultFigure& figure);

// The Czech heading of a sweep's field, by the field's key. Throws
// std::invalid_argument for a key no figure has.
QString ColumnTitle(std::string_view key);
