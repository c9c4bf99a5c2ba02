#include "comparison_window.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <system_error>
#include <utility>

#include "app/companion/column_widths.h"
#include "app/companion/companion_style.h"
#include "app/companion/job_progress.h"
#include "app/companion/saved_file.h"
#include "app/companion/vocabulary_text.h"
#include "app/companion/window_placement.h"
#include "comparison_chart.h"
#include "comparison_table.h"
#include "formats/comparison_rows.h"
#include "platform/dialogs.h"
#include "settings/land_limits.h"
#include "settings/option_form.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/plan_file_names.h"
#include "vocabulary/planner_words.h"  // the buttons' words, which the planner has too
#include "vocabulary/run_failure.h"

namespace {

namespace words = quorvel::words;

// The kind chosen when the window opens: every variant at once.
constexpr std::size_t kFirstKind = 3;
static_assert(words::kComparisonKindCaptions[kFirstKind].Kind == quorvel::ComparisonKind::All);

// Only the chosen button of a choice is a stop of Tab; the arrow keys move
// the choice within it, as the main window's race buttons do.
void KeepChosenAsTheTabStop(QRadioButton& button) {
  button.setFocusPolicy(button.isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  QObject::connect(&button, &QRadioButton::toggled, &button, [&button](bool chosen) {
    button.setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
  });
}

// The most lines a comparison has: the player's own, the eight other races,
// five facility variants and the other research answer.
constexpr int kMostLines = 15;

// Lines a little taller than the text, and the table as tall as the most
// lines a comparison has: its rows in view without scrolling, the rest of
// the window's height left to the bars, which need a line's height each.
void FitTableToItsLongestComparison(QTableView& table) {
  const int line = table.fontMetrics().height() + 4;
  table.verticalHeader()->setDefaultSectionSize(line);
  table.verticalHeader()->setMinimumSectionSize(line);
  const int heading = table.horizontalHeader()->sizeHint().height();
  table.setFixedHeight(heading + kMostLines * line + 2 * table.frameWidth());
}

}  // namespace

ComparisonWindow::ComparisonWindow(QWidget* owner, SettingsSource settingsNow)
    : QWidget(owner, Qt::Window), settingsNow_(std::move(settingsNow)) {
  StyleCompanionWindow(*this, words::kComparisonTitle);
  // Within the screen, so that the chart's axis at the foot stays in view.
  FitToOwnersScreen(*this, *owner, kDefaultSize);

  deliveryTimer_ = new QTimer(this);
  deliveryTimer_->setInterval(kDeliveryMilliseconds);
  connect(deliveryTimer_, &QTimer::timeout, this, [this] { TakeDelivery(); });

  auto* page = new QVBoxLayout(this);  // the window owns its layout
  BuildControlRow(*page);
  BuildBody(*page);
  SetTabOrder();
  UpdateButtons();
}

ComparisonWindow::~ComparisonWindow() = default;  // the comparison stops and waits as it goes

void ComparisonWindow::BuildControlRow(QVBoxLayout& page) {
  auto* row = new QHBoxLayout;
  BuildKindChoice(*row);
  ComputeButton = new QPushButton(VocabularyText(words::kCompute), this);
  CancelButton = new QPushButton(VocabularyText(words::kCancel), this);
  SaveTableButton = new QPushButton(VocabularyText(words::kSaveTable), this);
  for (QPushButton* button : {ComputeButton, CancelButton, SaveTableButton}) {
    StylePushButton(*button);
  }
  row->addSpacing(12);
  row->addWidget(ComputeButton);
  row->addWidget(CancelButton);
  row->addStretch(1);
  row->addWidget(SaveTableButton);
  page.addLayout(row);

  Progress = new QProgressBar(this);
  StyleProgressBar(*Progress);
  Progress->setFormat(ProgressFormat(std::nullopt));
  Progress->setValue(0);
  page.addWidget(Progress);

  connect(ComputeButton, &QPushButton::clicked, this, &ComparisonWindow::Compute);
  connect(CancelButton, &QPushButton::clicked, this, &ComparisonWindow::Cancel);
  connect(SaveTableButton, &QPushButton::clicked, this, &ComparisonWindow::SaveTable);
}

void ComparisonWindow::BuildKindChoice(QHBoxLayout& row) {
  row.addWidget(new QLabel(VocabularyText(words::kCompareCaption), this));
  // One parent for the four: they choose among themselves alone.
  auto* choice = new QWidget(this);
  auto* buttons = new QHBoxLayout(choice);
  buttons->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < KindButtons.size(); ++i) {
    KindButtons[i] = new QRadioButton(VocabularyText(words::kComparisonKindCaptions[i].Caption));
    buttons->addWidget(KindButtons[i]);  // the choice owns it
  }
  KindButtons[kFirstKind]->setChecked(true);
  for (QRadioButton* button : KindButtons) KeepChosenAsTheTabStop(*button);
  row.addWidget(choice);
}

void ComparisonWindow::BuildBody(QVBoxLayout& page) {
  SettingsLine = new QLabel(this);
  SettingsLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  page.addWidget(SettingsLine);

  TableModel = new ComparisonTableModel(this);
  Table = new QTableView(this);
  Table->setModel(TableModel);
  StyleTable(*Table);
  // The columns widen with the comparison's figures (column_widths.h).
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  FitColumnsToHeadings(*Table);
  FitTableToItsLongestComparison(*Table);
  Chart = new ComparisonChart(this);
  // The table over the whole width, which its twelve columns need, and the
  // bars under it, as long as the page is wide, in the height left.
  page.addWidget(Table);
  page.addWidget(Chart, 1);
}

void ComparisonWindow::SetTabOrder() {
  // As a player reads the window: the choice, its buttons, the save, then
  // the table. Each button of the choice stands in the order; only the
  // chosen one takes the focus from Tab.
  std::vector<QWidget*> order(KindButtons.begin(), KindButtons.end());
  order.insert(order.end(), {ComputeButton, CancelButton, SaveTableButton, Table});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

quorvel::ComparisonKind ComparisonWindow::ChosenKind() const {
  for (std::size_t i = 0; i < KindButtons.size(); ++i) {
    if (KindButtons[i]->isChecked()) return words::kComparisonKindCaptions[i].Kind;
  }
  return words::kComparisonKindCaptions[kFirstKind].Kind;  // one is always chosen
}

void ComparisonWindow::ChooseKind(quorvel::ComparisonKind kind) {
  for (std::size_t i = 0; i < KindButtons.size(); ++i) {
    if (words::kComparisonKindCaptions[i].Kind == kind) KindButtons[i]->setChecked(true);
  }
}

const std::vector<quorvel::ComparisonRow>& ComparisonWindow::Rows() const {
  return TableModel->Rows();
}

void ComparisonWindow::Compute() {
  StopComparison();
  StartComparison();
}

void ComparisonWindow::StartComparison() {
  // The main window's settings as they are now, its land within the lands a
  // gub can have, as the command line takes them.
  quorvel::GubSettings own = settingsNow_();
  own.Acres = quorvel::ClampedLand(own.Acres);
  compared_ = own;
  SettingsLine->setText(VocabularyText(words::kComparisonTitle) + QStringLiteral(" : ") +
                        QString::fromStdString(quorvel::settings::SettingsLine(own)));

  lastEnd_.reset();
  TableModel->Start(own);
  FitColumnsToHeadings(*Table);
  Chart->ShowRows({}, own);
  Progress->setValue(0);
  Progress->setFormat(ProgressFormat(lastEnd_));
  try {
    comparison_ = std::make_unique<quorvel::ComparisonThread>(own, ChosenKind(), options_);
  } catch (const std::system_error& failure) {
    lastEnd_ = quorvel::JobState::Failed;
    Progress->setFormat(ProgressFormat(lastEnd_));
    UpdateButtons();
    ShowFailure(failure.what());
    return;
  }
  Progress->setRange(0, static_cast<int>(comparison_->Variants().size()));
  deliveryTimer_->start();
  UpdateButtons();
}

void ComparisonWindow::ShowFailure(const std::string& reason) {
  platform::ShowMessageLater(this, QString::fromStdString(quorvel::RunFailureText(reason)));
}

void ComparisonWindow::Cancel() {
  // The comparison ends within moments; the next delivery finds it ended.
  if (comparison_) comparison_->RequestStop();
}

void ComparisonWindow::StopComparison() {
  if (!comparison_) return;
  comparison_->RequestStop();
  comparison_->Join();
  TakeDelivery();  // the comparison has ended: its last rows and its end
}

void ComparisonWindow::TakeDelivery() {
  if (!comparison_) return;
  const quorvel::ComparisonDelivery delivery = comparison_->Take();
  if (!delivery.Rows.empty()) {
    TableModel->Append(delivery.Rows);
    WidenColumnsFor(*Table, 0, TableModel->rowCount() - 1);
    Chart->ShowRows(TableModel->Lines(), TableModel->Own());
  }
  Progress->setValue(static_cast<int>(delivery.Done));
  if (delivery.State != quorvel::JobState::Running) EndComparison(delivery);
}

void ComparisonWindow::EndComparison(const quorvel::ComparisonDelivery& last) {
  deliveryTimer_->stop();
  comparison_->Join();  // the comparison has handed over its end: the thread is ending
  comparison_.reset();
  lastEnd_ = last.State;
  Progress->setFormat(ProgressFormat(lastEnd_));
  UpdateButtons();
  if (last.State == quorvel::JobState::Failed) ShowFailure(last.Failure);
  emit comparisonEnded();
}

void ComparisonWindow::UpdateButtons() {
  CancelButton->setEnabled(comparison_ != nullptr);
  // Only a comparison that ran to its end is saved: one cut short would
  // leave out variants the command line's file has.
  SaveTableButton->setEnabled(lastEnd_ == quorvel::JobState::Finished);
}

void ComparisonWindow::SaveTable() {
  // The button is off until then.
  if (lastEnd_ != quorvel::JobState::Finished || !compared_) return;
  const QString suggested =
      QString::fromStdString(quorvel::SuggestedFileName(words::kComparisonFileName, *compared_));
  SaveAskingWhere(this, TableSave(suggested),
                  [this] { return QByteArray::fromStdString(quorvel::ComparisonCsv(Rows())); });
}

void ComparisonWindow::closeEvent(QCloseEvent* event) {
  StopComparison();
  QWidget::closeEvent(event);
}
