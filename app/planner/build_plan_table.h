#pragma once
// The growth planner's table of a build plan: one line per step, one column
// per column of the plan's CSV but the found mark (formats/build_plan_rows.h):
// the step's mix as the planner's table writes a plan's figures, what the
// step builds on the step before with its sign, and what keeping every
// building costs, each in the player's digit groups. A step without a mix
// says "bez výsledku" where its power would be and keeps its land; what it
// builds and what keeping costs are empty there, as in the CSV.

#include <QAbstractTableModel>
#include <vector>

#include "services/build_plan_row.h"

class BuildPlanTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit BuildPlanTableModel(QObject* parent = nullptr);

  void Clear();
  void Append(const std::vector<quorvel::BuildPlanRow>& rows);
  const std::vector<quorvel::BuildPlanRow>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<quorvel::BuildPlanRow> rows_;
};

// The cell of the step in the column, written for the player.
QString BuildPlanCellText(const quorvel::BuildPlanRow& row, std::size_t column);
