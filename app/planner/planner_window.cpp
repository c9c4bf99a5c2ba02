#include "planner_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <system_error>

#include "app/companion/column_widths.h"
#include "app/companion/companion_style.h"
#include "app/companion/job_progress.h"
#include "app/companion/saved_file.h"
#include "app/companion/vocabulary_text.h"
#include "app/companion/window_placement.h"
#include "build_next_panel.h"
#include "planner_chart.h"
#include "planner_export.h"
#include "planner_fields.h"
#include "planner_table.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "settings/land_limits.h"
#include "settings/option_form.h"
#include "vocabulary/plan_file_names.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/run_failure.h"

PlannerWindow::PlannerWindow(QWidget* owner, SettingsSource settingsNow)
    : QWidget(owner, Qt::Window), settingsNow_(std::move(settingsNow)) {
  StyleCompanionWindow(*this, quorvel::words::kPlannerTitle);
  OpenBesideOwner(*this, *owner, kDefaultSize);

  deliveryTimer_ = new QTimer(this);
  deliveryTimer_->setInterval(kDeliveryMilliseconds);
  connect(deliveryTimer_, &QTimer::timeout, this, [this] { TakeDelivery(); });

  auto* page = new QVBoxLayout(this);  // the window owns its layout
  const std::int32_t land = quorvel::ClampedLand(settingsNow_().Acres);
  fieldsLand_ = land;
  BuildRangeRow(*page, land);
  BuildBody(*page, land);
  SetTabOrder();
  UpdateButtons();
}

void PlannerWindow::SetTabOrder() {
  // As a player reads the window: the range and its buttons, then "Co
  // postavit" and the saves beside the chart, then the table under both.
  const std::vector<QWidget*> order{FromEdit,        ToEdit,          StepEdit,
                                    ComputeButton,   CancelButton,    BuildNext->TargetEdit,
                                    SaveTableButton, SaveChartButton, Table};
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

PlannerWindow::~PlannerWindow() = default;  // the plan stops and waits as it goes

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
  connect(CancelButton, &QPushButton::clicked, this, &PlannerWindow::Cancel);
}

void PlannerWindow::BuildBody(QVBoxLayout& page, std::int32_t land) {
  Chart = new PlannerChart(this);
  TableModel = new PlanTableModel(this);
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
  page.addLayout(top, 3);
  page.addWidget(Table, 2);

  connect(SaveTableButton, &QPushButton::clicked, this, &PlannerWindow::SaveTable);
  connect(SaveChartButton, &QPushButton::clicked, this, &PlannerWindow::SaveChart);
}

const std::vector<quorvel::ResultRow>& PlannerWindow::Rows() const { return TableModel->Rows(); }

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

void PlannerWindow::Compute() {
  const auto range = TypedRange();
  if (!range) {
    platform::ShowMessage(VocabularyText(quorvel::words::kBadRange));
    return;
  }
  StopPlan();
  StartPlan(*range);
}

void PlannerWindow::StartPlan(const quorvel::LandRange& range) {
  // The main window's settings as they are now; the lands come from the
  // range, and a plan always makes the full search.
  quorvel::GubSettings chosen = settingsNow_();
  chosen.Acres = quorvel::ClampedLand(chosen.Acres);
  chosen.UsePresetBuildings = false;
  planSettings_ = chosen;
  const quorvel::OptimiserSettings settings = quorvel::ForRun(chosen);

  lastEnd_.reset();
  TableModel->Clear();
  FitColumnsToHeadings(*Table);
  Chart->StartPlan(range, settings.Acres);
  Progress->setRange(0, static_cast<int>(range.Count()));
  Progress->setValue(0);
  Progress->setFormat(ProgressFormat(lastEnd_));
  try {
    plan_ = std::make_unique<quorvel::PlanThread>(settings, range, planOptions_);
  } catch (const std::system_error& failure) {
    lastEnd_ = quorvel::PlanState::Failed;
    Progress->setFormat(ProgressFormat(lastEnd_));
    UpdateButtons();
    ShowFailure(failure.what());
    return;
  }
  deliveryTimer_->start();
  UpdateButtons();
  BuildNext->SetSettings(settings);
}

void PlannerWindow::ShowFailure(const std::string& reason) {
  platform::ShowMessageLater(this, QString::fromStdString(quorvel::RunFailureText(reason)));
}

void PlannerWindow::Cancel() {
  // The plan ends within moments; the next delivery finds it ended.
  if (plan_) plan_->RequestStop();
}

void PlannerWindow::StopPlan() {
  if (!plan_) return;
  plan_->RequestStop();
  plan_->Join();
  TakeDelivery();  // the plan has ended: its last rows and its end
}

void PlannerWindow::TakeDelivery() {
  if (!plan_) return;
  const quorvel::PlanDelivery delivery = plan_->Take();
  const int first = TableModel->rowCount();
  TableModel->Append(delivery.Rows);
  WidenColumnsFor(*Table, first, TableModel->rowCount() - 1);
  Chart->AddRows(delivery.Rows);
  Progress->setValue(static_cast<int>(delivery.Done));
  if (delivery.State != quorvel::PlanState::Running) EndPlan(delivery);
}

void PlannerWindow::EndPlan(const quorvel::PlanDelivery& last) {
  deliveryTimer_->stop();
  Chart->ShowAllRows();
  plan_->Join();  // the plan has handed over its end: the thread is ending
  plan_.reset();
  lastEnd_ = last.State;
  Progress->setFormat(ProgressFormat(lastEnd_));
  UpdateButtons();
  if (last.State == quorvel::PlanState::Failed) {
    ShowFailure(last.Failure);
  }
  emit planEnded();
}

void PlannerWindow::UpdateButtons() {
  CancelButton->setEnabled(plan_ != nullptr);
  // Only a plan that ran to its end is saved: a cancelled one would leave a
  // table and a chart cut short.
  const bool finished = lastEnd_ == quorvel::PlanState::Finished;
  SaveTableButton->setEnabled(finished);
  SaveChartButton->setEnabled(finished);
}

std::string PlannerWindow::PlanSettingsLine() const {
  return planSettings_ ? quorvel::settings::SettingsLine(*planSettings_) : std::string();
}

void PlannerWindow::SaveTable() {
  SaveFinishedPlan(&TableSave, quorvel::words::kTableFileName, [this] { return PlanCsv(Rows()); });
}

void PlannerWindow::SaveChart() {
  // The picture names the settings it was planned with, as a copied result
  // does: a saved chart is read away from the window.
  const QString title = QString::fromStdString(PlanSettingsLine());
  SaveFinishedPlan(&ChartSave, quorvel::words::kChartFileName,
                   [this, title] { return PngBytes(Chart->Picture(kPictureSize, title)); });
}

void PlannerWindow::SaveFinishedPlan(SaveQuestion (*question)(const QString& suggestedName),
                                     std::string_view fileName,
                                     const std::function<QByteArray()>& bytes) {
  // The buttons are off until then.
  if (lastEnd_ != quorvel::PlanState::Finished || !planSettings_) return;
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
  if (plan_) return;
  const std::int32_t land = quorvel::ClampedLand(settingsNow_().Acres);
  if (land == fieldsLand_) return;  // what the player typed stays
  fieldsLand_ = land;
  FromEdit->SetValue(land);
  ToEdit->SetValue(quorvel::DefaultGrowthTarget(land));
  BuildNext->TargetEdit->SetValue(quorvel::DefaultGrowthTarget(land));
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
  StopPlan();
  QWidget::closeEvent(event);
}
