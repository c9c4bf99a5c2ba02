#pragma once
// "Plán růstu": the best mix over a range of lands, as a chart and a table,
// and what to build to grow from the player's land to another. A window of
// its own that belongs to the main window; it takes the main window's
// settings when the player presses "Spočítat" and runs the plan on a thread
// of its own, so that it stays responsive while the plan runs. With the
// gub's own buildings typed under "Co postavit", "Spočítat" makes the build
// plan over the range instead (services/build_plan.h: the buildings stand on
// its first land, as the command line's --sweep has them), shown in the same
// chart and table and saved as the command line prints it.

#include <QByteArray>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/companion/companion_runs.h"
#include "app/companion/saved_file.h"
#include "app/companion/settings_source.h"
#include "formats/result_rows.h"
#include "optimiser/gub_settings.h"
#include "optimiser/optimiser_inputs.h"
#include "services/build_plan_row.h"
#include "services/growth_plan.h"

class BuildNextPanel;
class BuildPlanTableModel;
class PlanTableModel;
class PlannerChart;
class QAbstractItemModel;
class QProgressBar;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace platform {
class TSpinEdit;
}  // namespace platform

class PlannerWindow : public QWidget {
  Q_OBJECT

 public:
  // The range starts at the player's land as the source gives it now, and
  // again each time the planner opens after the land has changed.
  PlannerWindow(QWidget* owner, SettingsSource settingsNow);
  // Stops a plan under way and waits for its thread.
  ~PlannerWindow() override;

  // The size of the chart's picture when saved.
  static constexpr QSize kPictureSize{1000, 600};
  // The size it opens at where the screen has room: the table's fifteen
  // columns whole for the largest lands, under a Czech locale's digit groups.
  static constexpr QSize kDefaultSize{1160, 720};

  platform::TSpinEdit* FromEdit;  // "Od :"
  platform::TSpinEdit* ToEdit;    // "Do :"
  platform::TSpinEdit* StepEdit;  // "Krok :"
  QPushButton* ComputeButton;     // "Spočítat"
  QPushButton* CancelButton;      // "Zrušit"
  QProgressBar* Progress;
  PlannerChart* Chart;
  QTableView* Table;
  PlanTableModel* TableModel;
  // The table's model while it shows a build plan.
  BuildPlanTableModel* BuildPlanModel;
  BuildNextPanel* BuildNext;
  QPushButton* SaveTableButton;  // "Uložit tabulku…"
  QPushButton* SaveChartButton;  // "Uložit graf…"

  // What the buttons do; "Zrušit" is the runs'.
  void Compute();
  void SaveTable();
  void SaveChart();
  // Asks where to save and writes the bytes whole, for a plan that ran to
  // its end; a file that cannot be written is told in a message. The name
  // suggested is the file name given with the plan's land and race.
  void SaveFinishedPlan(SaveQuestion (*question)(const QString& suggestedName),
                        std::string_view fileName, const std::function<QByteArray()>& bytes);

  // The runs of the last "Spočítat" (a plan's, or a build plan's; before
  // the first, those it starts with the fields as they are): whether they
  // are under way, how they ended; the plan's and the build plan's: how
  // their next runs go.
  CompanionRuns& Runs();
  CompanionRuns& PlanRuns();
  CompanionRuns& BuildPlanRuns();
  // Whether the last "Spočítat" made a build plan.
  bool ShowsBuildPlan() const;

  // The line naming the settings of the last plan, which its saved chart
  // carries; empty before the first plan.
  std::string PlanSettingsLine() const;
  const std::vector<quorvel::ResultRow>& Rows() const;
  const std::vector<quorvel::BuildPlanRow>& BuildPlanRows() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The range and the target start from the player's land.
  void BuildRangeRow(QVBoxLayout& page, std::int32_t land);
  void BuildBody(QVBoxLayout& page, std::int32_t land);
  // "Od", "Do" and "Cílová rozloha" from the player's land as it is now, if
  // it is another than the one they were filled from and no plan is under
  // way.
  void FollowPlayersLand();
  void SetTabOrder();
  std::optional<quorvel::LandRange> TypedRange() const;
  // The main window's settings as a plan takes them.
  quorvel::GubSettings PlayersSettings() const;
  void ComputePlan(const quorvel::LandRange& range);
  // The build plan of the buildings typed, or a message with the command
  // line's line for counts its rules refuse on the range's first land.
  void ComputeBuildPlan(const quorvel::LandRange& range);
  // Empties the table and the chart for a plan of the settings over the
  // range, its table in the model given.
  void ShowAfresh(const quorvel::GubSettings& settings, const quorvel::LandRange& range,
                  QAbstractItemModel& model);
  void ShowRows(const std::vector<quorvel::ResultRow>& rows);
  void ShowSteps(const std::vector<quorvel::BuildPlanRow>& rows);

  SettingsSource settingsNow_;
  // The settings of the last plan, for its saves.
  std::optional<quorvel::GubSettings> planSettings_;
  std::unique_ptr<CompanionRunsOf<quorvel::ResultRow>> runs_;
  // A build plan's runs over the same controls: one of the two is under way
  // at most, the other stopped before it starts.
  std::unique_ptr<CompanionRunsOf<quorvel::BuildPlanRow>> buildRuns_;
  CompanionRuns* lastRuns_ = nullptr;  // none before the first "Spočítat"
  // The player's land the range and the target were last filled from.
  std::int32_t fieldsLand_;
};
