#pragma once
// What the growth planner's tests share: the planner of a main window,
// opened as F2 opens it, a plan run to its end, and the save dialog
// answered from a script.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <optional>
#include <string>

#include "app/planner/planner_launcher.h"
#include "app/planner/planner_window.h"
#include "app/program.h"
#include "app/window/main_window.h"
#include "platform/save_dialog.h"
#include "platform/spin_edit.h"
#include "polling.h"

namespace testing_support {

// The form's planner, opened as the player opens it; the form has had
// AttachGrowthPlanner, as the program's main window has.
inline PlannerWindow& OpenPlanner(TForm1& form) {
  GrowthPlannerLauncher* launcher = GrowthPlannerLauncherOf(form);
  launcher->OpenAction()->trigger();
  return *launcher->Planner();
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
  ASSERT_TRUE(planner.PlanUnderWay());
  ASSERT_EVENTUALLY(!planner.PlanUnderWay());
}

// Answers the save dialog for the life of the object: with the queued paths,
// then with Cancel; remembers what it was asked.
class ScriptedSavePaths : public platform::SaveDialogHandler {
 public:
  ScriptedSavePaths() { previous_ = platform::SetSaveDialogHandler(this); }
  ~ScriptedSavePaths() override { platform::SetSaveDialogHandler(previous_); }
  ScriptedSavePaths(const ScriptedSavePaths&) = delete;
  ScriptedSavePaths& operator=(const ScriptedSavePaths&) = delete;

  void Answer(const QString& path) { answers_.push_back(path); }

  std::optional<QString> SaveFileName(QWidget*, const QString& caption,
                                      const QString& suggestedName,
                                      const QString& filter) override {
    captions.push_back(caption);
    suggestedNames.push_back(suggestedName.toStdString());
    filters.push_back(filter);
    if (answers_.empty()) return std::nullopt;
    const QString path = answers_.front();
    answers_.pop_front();
    return path;
  }

  std::vector<QString> captions;
  std::vector<std::string> suggestedNames;
  std::vector<QString> filters;

 private:
  std::deque<QString> answers_;
  platform::SaveDialogHandler* previous_;
};

inline std::string FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace testing_support
