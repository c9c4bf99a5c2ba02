#pragma once
// The growth planner's table of a build plan: one line per step, one column
// per column of the plan's CSV but the found mark (formats/build_plan_rows.h):
// the step's mix as the planner's table writes a plan's figures, what the
// step builds on the step before with its sign, and what keeping every
// building costs, each in the player's digit groups. A step without a mix
// says "bez výsledku" where its power would be and keeps its land; what it
// builds and what keeping costs are empty there, as in the CSV.

#include <QString>
#include <cstddef>
#include <vector>

#include "rows_table_model.h"
#include "services/build_plan_row.h"

// The columns of a build plan's table, as RowsTableModel reads them.
struct BuildPlanColumnsShown {
  static std::size_t Count();
  static QString Heading(std::size_t column);
  // The cell of the step in the column, written for the player.
  static QString Cell(const quorvel::BuildPlanRow& row, std::size_t column);
  // A step the plan found no mix for, which is not to say no mix exists.
  static QString WhyNoFigures();
};

class BuildPlanTableModel : public RowsTableModel<quorvel::BuildPlanRow, BuildPlanColumnsShown> {
 public:
  using RowsTableModel::RowsTableModel;
};
