#pragma once
// "Plán růstu": the best mix over a range of lands, as a chart and a table,
// and what to build to grow from the player's land to another. A window of
// its own that belongs to the main window; it takes the main window's
// settings when the player presses "Spočítat" and runs the plan on a thread
// of its own, so that it stays responsive while the plan runs.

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
#include "services/growth_plan.h"

class BuildNextPanel;
class PlanTableModel;
class PlannerChart;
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

  // The plan's runs: whether one is under way, how the last ended, how the
  // next go.
  CompanionRuns& Runs();

  // The line naming the settings of the last plan, which its saved chart
  // carries; empty before the first plan.
  std::string PlanSettingsLine() const;
  const std::vector<quorvel::ResultRow>& Rows() const;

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
  // Takes the main window's settings for a plan over the range, empties the
  // table and the chart for it, and gives the settings of its runs.
  quorvel::OptimiserSettings ShowAfresh(const quorvel::LandRange& range);
  void ShowRows(const std::vector<quorvel::ResultRow>& rows);

  SettingsSource settingsNow_;
  // The settings of the last plan, for its saves.
  std::optional<quorvel::GubSettings> planSettings_;
  std::unique_ptr<CompanionRunsOf<quorvel::ResultRow>> runs_;
  // The player's land the range and the target were last filled from.
  std::int32_t fieldsLand_;
};
