#include "comparison_window.h"

#include <QByteArray>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "app/companion/column_widths.h"
#include "app/companion/companion_runs.h"
#include "app/companion/companion_style.h"
#include "app/companion/job_progress.h"
#include "app/companion/saved_file.h"
#include "app/companion/vocabulary_text.h"
#include "app/companion/window_placement.h"
#include "comparison_chart.h"
#include "comparison_table.h"
#include "formats/comparison_rows.h"
#include "job/comparison_thread.h"
#include "settings/land_limits.h"
#include "settings/option_form.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/plan_file_names.h"
#include "vocabulary/planner_words.h"  // the buttons' words, which the planner has too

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

  auto* page = new QVBoxLayout(this);  // the window owns its layout
  BuildControlRow(*page);
  BuildBody(*page);
  SetTabOrder();
  runs_ = std::make_unique<CompanionRunsOf<quorvel::ComparisonRow>>(
      *this, CompanionRuns::Controls{Progress, CancelButton, {SaveTableButton}},
      [this](const std::vector<quorvel::ComparisonRow>& rows) { ShowRows(rows); });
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

CompanionRuns& ComparisonWindow::Runs() { return *runs_; }

void ComparisonWindow::Compute() {
  runs_->Start([this] { ShowAfresh(); },
               [this, kind = ChosenKind()](const quorvel::OrderedRunsOptions& options) {
                 return std::make_unique<quorvel::ComparisonThread>(*compared_, kind, options);
               });
}

void ComparisonWindow::ShowAfresh() {
  // The main window's settings as they are now, its land within the lands a
  // gub can have, as the command line takes them.
  quorvel::GubSettings own = settingsNow_();
  own.Acres = quorvel::ClampedLand(own.Acres);
  compared_ = own;
  SettingsLine->setText(VocabularyText(words::kComparisonTitle) + QStringLiteral(" : ") +
                        QString::fromStdString(quorvel::settings::SettingsLine(own)));
  TableModel->Start(own);
  FitColumnsToHeadings(*Table);
  Chart->ShowRows({}, own);
}

void ComparisonWindow::ShowRows(const std::vector<quorvel::ComparisonRow>& rows) {
  if (rows.empty()) return;
  TableModel->Append(rows);
  // The lines go by power: a new row may widen any of them.
  WidenColumnsFor(*Table, 0, TableModel->rowCount() - 1);
  Chart->ShowRows(TableModel->Lines(), TableModel->Own());
}

void ComparisonWindow::SaveTable() {
  // The button is off until then.
  if (!runs_->RanToTheEnd() || !compared_) return;
  const QString suggested =
      QString::fromStdString(quorvel::SuggestedFileName(words::kComparisonFileName, *compared_));
  SaveAskingWhere(this, TableSave(suggested),
                  [this] { return QByteArray::fromStdString(quorvel::ComparisonCsv(Rows())); });
}
