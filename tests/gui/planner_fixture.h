#pragma once
// What the growth planner's tests share: the planner of a main window,
// opened as F2 opens it, and a plan run to its end; the save dialog answered
// from a script comes with it.

#include <QPushButton>
#include <QString>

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

// Presses "Spočítat" for the range and waits for the plan to end.
inline void RunPlan(PlannerWindow& planner, std::int32_t from, std::int32_t to, std::int32_t step) {
  TypeRange(planner, QString::number(from), QString::number(to), QString::number(step));
  planner.ComputeButton->click();
  ASSERT_TRUE(planner.Runs().UnderWay());
  ASSERT_EVENTUALLY(!planner.Runs().UnderWay());
}

}  // namespace testing_support
