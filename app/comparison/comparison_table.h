#pragma once
// The comparison's table: one line per variant, sorted as the command
// line's table is (formats/comparison_cells.h), under the same headings:
// what the variant changes, its power, the power's change and its change in
// percent, then its mix. The figures are written as the player's locale
// writes numbers (digit groups, the percent with the decimal separator), as
// the planner's table writes them. The change is coloured, a gain apart from
// a loss, in colours that read on the cell at 4.5:1 or more, and keeps its
// sign, so that no one needs the colour to read it. The player's own row,
// "Tvoje nastavení", is in bold.

#include <QAbstractTableModel>
#include <QColor>
#include <cstddef>
#include <vector>

#include "optimiser/gub_settings.h"
#include "services/comparison_row.h"

// The text of a gain and of a loss, on the table's white cells.
QColor GainColour();
QColor LossColour();

class ComparisonTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ComparisonTableModel(QObject* parent = nullptr);

  // Empties the table for a comparison of the player's settings.
  void Start(const quorvel::GubSettings& own);
  // The comparison's next rows, in the variants' order; the table sorts
  // them in with the rows before.
  void Append(const std::vector<quorvel::ComparisonRow>& rows);

  // Every row so far, in the variants' order.
  const std::vector<quorvel::ComparisonRow>& Rows() const { return rows_; }
  // The row on the table's line.
  const quorvel::ComparisonRow& RowOnLine(int line) const;
  // The table's lines in order, as the chart draws them.
  std::vector<const quorvel::ComparisonRow*> Lines() const;
  const quorvel::GubSettings& Own() const { return own_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString CellText(const quorvel::ComparisonRow& row, std::size_t column) const;
  QVariant ChangeColour(const quorvel::ComparisonRow& row, std::size_t column) const;

  quorvel::GubSettings own_;
  std::vector<quorvel::ComparisonRow> rows_;
  std::vector<const quorvel::ComparisonRow*> lines_;  // rows_ in the table's order
};
