/*
 * Takes a range of lands from the player, runs a plan over it in a thread and shows the rows as
 * they arrive in a table and a chart, which can be saved once the plan has run to its end. Compute
 * starts one of two kinds of run: a build plan when own buildings are given, otherwise a plan of
 * best mixes. Each kind has its own runs object and table model, but they share the view, the
 * chart and the buttons, so starting one stops the other. lastRuns_ tells which kind was started
 * last, and planSettings_ keeps the settings of the plan on show.
 */
#include "planner_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "app/companion/column_widths.h"
#include "app/companion/companion_runs.h"
#include "app/companion/companion_style.h"
#include "app/companion/job_progress.h"
#include "app/companion/saved_file.h"
#include "app/companion/vocabulary_text.h"
#include "app/companion/window_placement.h"
#include "build_next_panel.h"
#include "build_plan_table.h"
#include "formats/build_plan_rows.h"
#include "job/build_plan_thread.h"
#include "job/plan_thread.h"
#include "own_buildings_fields.h"
#include "planner_chart.h"
#include "planner_export.h"
#include "planner_fields.h"
#include "planner_table.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "settings/land_limits.h"
#include "settings/option_form.h"
#include "settings/setting_rules.h"
#include "vocabulary/own_gub_sentences.h"
#include "vocabulary/own_gub_words.h"
#include "vocabulary/plan_file_names.h"
#include "vocabulary/planner_words.h"

// The order of the steps matters: settingsNow_ must be in place before it is asked for the land,
// and the rows of widgets must be built before SetTabOrder and the controls read their pointers.
// The runs come last, as they take those controls and the connection to the chart needs both.
PlannerWindow::PlannerWindow(QWidget* owner, SettingsSource settingsNow)
    : QWidget(owner, Qt::Window), settingsNow_(std::move(settingsNow)) {
  StyleCompanionWindow(*this, quorvel::words::kPlannerTitle);
  OpenBesideOwner(*this, *owner, kDefaultSize);

  auto* page = new QVBoxLayout(this);  // the window owns its layout
  const std::int32_t land = quorvel::ClampedLand(settingsNow_().Acres);
  // The land the fields were last filled from. FollowPlayersLand compares against it to tell a
  // changed land from fields the player has merely edited.
  fieldsLand_ = land;
  BuildRangeRow(*page, land);
  BuildBody(*page, land);
  SetTabOrder();
  const CompanionRuns::Controls controls{
      Progress, CancelButton, {SaveTableButton, SaveChartButton}};
  runs_ = std::make_unique<CompanionRunsOf<quorvel::ResultRow>>(
      *this, controls, [this](const std::vector<quorvel::ResultRow>& rows) { ShowRows(rows); });
  buildRuns_ = std::make_unique<CompanionRunsOf<quorvel::BuildPlanRow>>(
      *this, controls, [this](const std::vector<quorvel::BuildPlanRow>& rows) { ShowSteps(rows); });
  // At the plan's end every point is drawn, however recently the lines were.
  for (CompanionRuns* runs :
       {static_cast<CompanionRuns*>(runs_.get()), static_cast<CompanionRuns*>(buildRuns_.get())}) {
    connect(runs, &CompanionRuns::ended, Chart, &PlannerChart::ShowAllRows);
  }
}

void PlannerWindow::SetTabOrder() {
  // As a player reads the window: the range and its buttons, then "Co
  // postavit" and the saves beside the chart, then the table under both.
  std::vector<QWidget*> order{FromEdit,      ToEdit,       StepEdit,
                              ComputeButton, CancelButton, BuildNext->TargetEdit};
  for (platform::TSpinEdit* count : BuildNext->OwnBuildings->Counts) order.push_back(count);
  order.insert(order.end(), {SaveTableButton, SaveChartButton, Table});
  // Qt takes the order pair by pair, so the list is linked as a chain: FromEdit to ToEdit, then
  // ToEdit to StepEdit, and so on. The loop starts at 1 because each step looks back at the widget
  // before.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

PlannerWindow::~PlannerWindow() = default;  // the plan stops and waits as its runs go

// The range starts out at the player's land and ends at the default growth target for it. Enter in
// any of the three fields presses the compute button. The cancel button is not connected here: it
// goes to the runs with the other controls.
void PlannerWindow::BuildRangeRow(QVBoxLayout& page, std::int32_t land) {
  auto* row = new QHBoxLayout;
  const auto caption = [&](std::string_view text) {
    row->addWidget(new QLabel(VocabularyText(text), this));
  };
  caption(quorvel::words::kFromCaption);
  FromEdit = PlannerLandField(this, quorvel::kSmallestLand, land);
  row->addWidget(FromEdit);
  caption(quorvel::words::kToCaption);
  ToEdit = PlannerLandField(this, quorvel::kSmallestLand, quorvel::DefaultGrowthTarget(land));
  row->addWidget(ToEdit);
  caption(quorvel::words::kStepCaption);
  StepEdit = PlannerLandField(this, quorvel::kSmallestLandStep, quorvel::kDefaultLandStep);
  row->addWidget(StepEdit);
  ComputeButton = new QPushButton(VocabularyText(quorvel::words::kCompute), this);
  CancelButton = new QPushButton(VocabularyText(quorvel::words::kCancel), this);
  StylePushButton(*ComputeButton);
  StylePushButton(*CancelButton);
  for (platform::TSpinEdit* field : {FromEdit, ToEdit, StepEdit}) {
    PressOnEnter(*field, *ComputeButton);
  }
  row->addWidget(ComputeButton);
  row->addWidget(CancelButton);
  row->addStretch(1);
  page.addLayout(row);

  Progress = new QProgressBar(this);
  StyleProgressBar(*Progress);
  Progress->setFormat(ProgressFormat(std::nullopt));
  page.addWidget(Progress);

  connect(ComputeButton, &QPushButton::clicked, this, &PlannerWindow::Compute);
}

void PlannerWindow::BuildBody(QVBoxLayout& page, std::int32_t land) {
  Chart = new PlannerChart(this);
  // Both models live as long as the window, and the one table view switches between them in
  // ShowAfresh. The view starts on the plan's model, so that it has headings to measure before any
  // plan has run.
  TableModel = new PlanTableModel(this);
  BuildPlanModel = new BuildPlanTableModel(this);
  Table = new QTableView(this);
  Table->setModel(TableModel);
  StyleTable(*Table);
  // The columns widen with the plan's figures (planner_column_widths.h).
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  FitColumnsToHeadings(*Table);

  BuildNext = new BuildNextPanel(quorvel::DefaultGrowthTarget(land), this);
  SaveTableButton = new QPushButton(VocabularyText(quorvel::words::kSaveTable), this);
  SaveChartButton = new QPushButton(VocabularyText(quorvel::words::kSaveChart), this);
  StylePushButton(*SaveTableButton);
  StylePushButton(*SaveChartButton);
  auto* right = new QVBoxLayout;
  right->addWidget(BuildNext);
  right->addStretch(1);
  right->addWidget(SaveTableButton);
  right->addWidget(SaveChartButton);

  // The chart beside "Co postavit", and the table below both over the whole
  // width, which its fifteen columns need.
  auto* top = new QHBoxLayout;
  top->addWidget(Chart, 1);
  top->addLayout(right);
  // The stretch factors share out the height: about three fifths to the chart's row and two fifths
  // to the table.
  page.addLayout(top, 3);
  page.addWidget(Table, 2);

  connect(SaveTableButton, &QPushButton::clicked, this, &PlannerWindow::SaveTable);
  connect(SaveChartButton, &QPushButton::clicked, this, &PlannerWindow::SaveChart);
}

const std::vector<quorvel::ResultRow>& PlannerWindow::Rows() const { return TableModel->Rows(); }

const std::vector<quorvel::BuildPlanRow>& PlannerWindow::BuildPlanRows() const {
  return BuildPlanModel->Rows();
}

// Gives nothing both when a field holds no number and when the three numbers make no valid range,
// so a caller gets either a checked range or none. The fields are tested before they are read,
// since reading an empty optional is undefined.
std::optional<quorvel::LandRange> PlannerWindow::TypedRange() const {
  const auto from = FromEdit->TypedNumber();
  const auto to = ToEdit->TypedNumber();
  const auto step = StepEdit->TypedNumber();
  if (!from || !to || !step) return std::nullopt;
  if (quorvel::CheckLandRange(*from, *to, *step) != quorvel::LandRangeFault::None) {
    return std::nullopt;
  }
  return quorvel::LandRange{*from, *to, *step};
}

// Once a plan has been started its runs are the answer, even if the player edits the own buildings
// afterwards. Only before the first plan do the fields decide.
CompanionRuns& PlannerWindow::Runs() {
  if (lastRuns_ != nullptr) return *lastRuns_;
  if (BuildNext->OwnBuildings->Given()) return *buildRuns_;
  return *runs_;
}

CompanionRuns& PlannerWindow::PlanRuns() { return *runs_; }
CompanionRuns& PlannerWindow::BuildPlanRuns() { return *buildRuns_; }
// False before the first plan too: lastRuns_ is still null then, while buildRuns_ is set from the
// constructor on.
bool PlannerWindow::ShowsBuildPlan() const { return lastRuns_ == buildRuns_.get(); }

void PlannerWindow::Compute() {
  const auto range = TypedRange();
  if (!range) {
    platform::ShowMessage(VocabularyText(quorvel::words::kBadRange));
    return;
  }
  if (BuildNext->OwnBuildings->Given()) {
    ComputeBuildPlan(*range);
  } else {
    ComputePlan(*range);
  }
}

quorvel::GubSettings PlannerWindow::PlayersSettings() const {
  // The main window's settings as they are now; the lands come from the
  // range, and a plan always makes the full search.
  quorvel::GubSettings chosen = settingsNow_();
  chosen.Acres = quorvel::ClampedLand(chosen.Acres);
  chosen.UsePresetBuildings = false;
  return chosen;
}

// The settings are read once, so that the thread, the chart and the saves' names all go by the
// same ones. The build plan is stopped first because both kinds fill the same table view and
// chart. The lambdas hold chosen and range by reference, so they must not be called after this
// method returns.
void PlannerWindow::ComputePlan(const quorvel::LandRange& range) {
  const quorvel::GubSettings chosen = PlayersSettings();
  buildRuns_->Stop();
  lastRuns_ = runs_.get();
  const bool started = runs_->Start([&] { ShowAfresh(chosen, range, *TableModel); },
                                    [&](const quorvel::OrderedRunsOptions& options) {
                                      return std::make_unique<quorvel::PlanThread>(
                                          quorvel::ForRun(chosen), range, options);
                                    });
  if (started) BuildNext->SetSettings(chosen);
}

// Works with three variants of the settings. If the player's land is 50 000 and the range starts
// at 60 000, the buildings are fitted at 60 000 and the thread gets those settings, while the
// chart marks 50 000 and the file name is made from it.
void PlannerWindow::ComputeBuildPlan(const quorvel::LandRange& range) {
  const quorvel::GubSettings chosen = PlayersSettings();
  // The buildings stand on the plan's first land, as the command line's
  // --sweep has them, and fit there with the lairs or are refused.
  quorvel::GubSettings atFirstLand = chosen;
  atFirstLand.Acres = range.From;
  quorvel::GubSettings planned;
  try {
    planned = BuildNext->OwnBuildings->With(atFirstLand);
  } catch (const quorvel::settings::SettingRefused& refused) {
    platform::ShowMessage(
        QString::fromStdString(quorvel::words::OwnBuildingsRefusal(refused.what())));
    // Leaving before anything is stopped or cleared: a refused set of buildings leaves the earlier
    // plan, its rows and lastRuns_ as they were.
    return;
  }
  // Its saves are named, and its chart marked, with the player's land, as a
  // plan's are; their settings line names the buildings.
  quorvel::GubSettings shown = chosen;
  shown.Own = planned.Own;
  runs_->Stop();
  lastRuns_ = buildRuns_.get();
  const bool started =
      buildRuns_->Start([&] { ShowAfresh(shown, range, *BuildPlanModel); },
                        [&](const quorvel::OrderedRunsOptions& options) {
                          return std::make_unique<quorvel::BuildPlanThread>(
                              quorvel::ForRun(planned), planned.Own.Mix, range, options);
                        });
  if (started) BuildNext->SetSettings(chosen);
}

// Both models are emptied, so that no rows of the other kind linger behind the view. The model
// must be switched before the columns are fitted, since the headings measured are those of the
// model in view. The land passed to the chart is the player's own, not the start of the range.
void PlannerWindow::ShowAfresh(const quorvel::GubSettings& settings,
                               const quorvel::LandRange& range, QAbstractItemModel& model) {
  planSettings_ = settings;
  TableModel->Clear();
  BuildPlanModel->Clear();
  if (Table->model() != &model) Table->setModel(&model);
  FitColumnsToHeadings(*Table);
  Chart->StartPlan(range, settings.Acres);
}

void PlannerWindow::ShowRows(const std::vector<quorvel::ResultRow>& rows) {
  // The count before appending is the index of the batch's first row: with 100 rows shown and 20
  // arriving, rows 100 to 119 are measured. Earlier rows have already widened the columns, so a
  // long plan does not measure them again.
  const int first = TableModel->rowCount();
  TableModel->Append(rows);
  WidenColumnsFor(*Table, first, TableModel->rowCount() - 1);
  Chart->AddRows(rows);
}

void PlannerWindow::ShowSteps(const std::vector<quorvel::BuildPlanRow>& rows) {
  const int first = BuildPlanModel->rowCount();
  BuildPlanModel->Append(rows);
  WidenColumnsFor(*Table, first, BuildPlanModel->rowCount() - 1);
  // The chart draws each step's mix, as it draws a plan's best mixes.
  std::vector<quorvel::ResultRow> mixes;
  mixes.reserve(rows.size());
  for (const quorvel::BuildPlanRow& row : rows) mixes.push_back(row.Mix);
  Chart->AddRows(mixes);
}

// Empty until a plan has been shown, as there are no settings to describe.
std::string PlannerWindow::PlanSettingsLine() const {
  return planSettings_ ? quorvel::settings::SettingsLine(*planSettings_) : std::string();
}

void PlannerWindow::SaveTable() {
  if (ShowsBuildPlan()) {
    SaveFinishedPlan(&TableSave, quorvel::words::kBuildPlanTableFileName,
                     [this] { return BuildPlanCsvBytes(BuildPlanRows()); });
    return;
  }
  SaveFinishedPlan(&TableSave, quorvel::words::kTableFileName, [this] { return PlanCsv(Rows()); });
}

void PlannerWindow::SaveChart() {
  // The picture names the settings it was planned with, as a copied result
  // does: a saved chart is read away from the window.
  const QString title = QString::fromStdString(PlanSettingsLine());
  SaveFinishedPlan(
      &ChartSave,
      ShowsBuildPlan() ? quorvel::words::kBuildPlanChartFileName : quorvel::words::kChartFileName,
      [this, title] { return PngBytes(Chart->Picture(kPictureSize, title)); });
}

// Both saves end here: question asks for the place, given a suggested name, and bytes makes the
// content. The name takes its land and race from the plan's settings, so a change in the main
// window since then does not mislabel the file.
void PlannerWindow::SaveFinishedPlan(SaveQuestion (*question)(const QString& suggestedName),
                                     std::string_view fileName,
                                     const std::function<QByteArray()>& bytes) {
  // The buttons are off until then.
  if (!Runs().RanToTheEnd() || !planSettings_) return;
  const QString suggested =
      QString::fromStdString(quorvel::SuggestedFileName(fileName, *planSettings_));
  SaveAskingWhere(this, question(suggested), bytes);
}

void PlannerWindow::showEvent(QShowEvent* event) {
  // Opened again after being closed: a range of a land the player no longer
  // has would plan beside "Tvůj gub" instead of from it.
  if (!event->spontaneous()) FollowPlayersLand();
  QWidget::showEvent(event);
}

void PlannerWindow::FollowPlayersLand() {
  // A range is not changed under a running plan. fieldsLand_ stays as it was too, so the next
  // opening still notices the new land.
  if (Runs().UnderWay()) return;
  const std::int32_t land = quorvel::ClampedLand(settingsNow_().Acres);
  if (land == fieldsLand_) return;  // what the player typed stays
  fieldsLand_ = land;
  // With fields filled for 50 000, a typed start of 60 000 survives reopening while the land is
  // still 50 000; once the land is 55 000, the start becomes 55 000 and both targets are worked
  // out from it. The step is kept either way.
  FromEdit->SetValue(land);
  ToEdit->SetValue(quorvel::DefaultGrowthTarget(land));
  BuildNext->TargetEdit->SetValue(quorvel::DefaultGrowthTarget(land));
}
