#pragma once
// What the growth planner's tests share: the planner of a main window,
// opened as F2 opens it, the gub's own buildings typed, and a plan run to
// its end; the save dialog answered from a script comes with it.

#include <QPushButton>
#include <QString>
#include <vector>

#include "app/planner/build_next_panel.h"
#include "app/planner/own_buildings_fields.h"
#include "app/planner/planner_launcher.h"
#include "app/planner/planner_window.h"
#include "app/program.h"
#include "app/window/main_window.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "scripted_saves.h"

namespace testing_support {

// The form's planner, opened as the player opens it; the form has had
// AttachGrowthPlanner, as the program's main window has.
inline PlannerWindow& OpenPlanner(TForm1& form) {
  auto* launcher = LauncherOf<PlannerWindow>(form);
  launcher->OpenAction()->trigger();
  return *launcher->Opened();
}

inline void TypeRange(PlannerWindow& planner, const QString& from, const QString& to,
                      const QString& step) {
  planner.FromEdit->setText(from);
  planner.ToEdit->setText(to);
  planner.StepEdit->setText(step);
}

// Types the gub's own buildings under "Co postavit": ley lines,
// universities, libraries, each as given (an empty one left empty).
inline void TypeOwnBuildings(PlannerWindow& planner, const QString& leyLines,
                             const QString& universities, const QString& libraries) {
  const std::vector<platform::TSpinEdit*>& counts = planner.BuildNext->OwnBuildings->Counts;
  counts.at(0)->setText(leyLines);
  counts.at(1)->setText(universities);
  counts.at(2)->setText(libraries);
}

// Presses "Spočítat" for the range and waits for the plan to end.
inline void RunPlan(PlannerWindow& planner, std::int32_t from, std::int32_t to, std::int32_t step) {
  TypeRange(planner, QString::number(from), QString::number(to), QString::number(step));
  planner.ComputeButton->click();
  ASSERT_TRUE(planner.Runs().UnderWay());
  ASSERT_EVENTUALLY(!planner.Runs().UnderWay());
}

}  // namespace testing_support
