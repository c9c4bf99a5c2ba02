#include "build_next_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <exception>
#include <string>

#include "app/companion/vocabulary_text.h"
#include "formats/build_figures.h"
#include "planner_fields.h"
#include "platform/dialogs.h"
#include "platform/digit_grouping.h"
#include "platform/spin_edit.h"
#include "settings/land_limits.h"
#include "vocabulary/no_result_words.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/result_figure_table.h"
#include "vocabulary/run_failure.h"

namespace {

const QString kNothingYet = QStringLiteral("–");

QString CaptionOf(std::string_view name) {
  return QString::fromStdString(quorvel::words::Captioned(name));
}

// A figure as the player's locale groups its digits.
QString Grouped(const std::string& number) {
  return QString::fromStdString(platform::GroupDigits(number, platform::CurrentDigitGrouping()));
}

}  // namespace

BuildNextPanel::BuildNextPanel(std::int32_t target, QWidget* parent)
    : QGroupBox(VocabularyText(quorvel::words::kBuildNextTitle), parent) {
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(VocabularyText(quorvel::words::kYourLandCaption), this), 0, 0);
  CurrentLand = new QLabel(kNothingYet, this);
  grid->addWidget(CurrentLand, 0, 1, Qt::AlignRight);

  grid->addWidget(new QLabel(VocabularyText(quorvel::words::kTargetLandCaption), this), 1, 0);
  TargetEdit = PlannerLandField(this, quorvel::kSmallestLand, target);
  grid->addWidget(TargetEdit, 1, 1, Qt::AlignRight);

  // A line for each figure of what to build, the buildings, then the power
  // as the planner's chart calls it (an empty step lists the figures).
  for (const quorvel::BuildFigure& figure : quorvel::BuildFigures(quorvel::GrowthStep{})) {
    const int line = static_cast<int>(Differences.size()) + 2;
    const std::string_view name =
        quorvel::IsPowerGained(figure) ? quorvel::words::kMagesPower : figure.Figure->Name;
    grid->addWidget(new QLabel(CaptionOf(name), this), line, 0);
    Differences.push_back(new QLabel(kNothingYet, this));
    grid->addWidget(Differences.back(), line, 1, Qt::AlignRight);
  }
  Reason = new QLabel(this);
  Reason->setWordWrap(true);
  grid->addWidget(Reason, static_cast<int>(Differences.size()) + 2, 0, 1, 2);
  grid->setRowStretch(static_cast<int>(Differences.size()) + 3, 1);

  // Each whole number the player types is compared at once: a pair of runs
  // takes milliseconds.
  connect(TargetEdit, &QLineEdit::textChanged, this, [this] { Compare(); });
  Show();
}

void BuildNextPanel::SetSettings(const quorvel::OptimiserSettings& settings) {
  settings_ = settings;
  from_.reset();
  CurrentLand->setText(Grouped(std::to_string(settings.Acres)));
  Compare();
}

void BuildNextPanel::Compare() {
  step_.reset();
  const auto target = TargetEdit->TypedNumber();
  if (settings_ && target && quorvel::IsLand(*target)) {
    try {
      if (!from_) from_ = quorvel::OptimiserRun()(*settings_);
      step_ = quorvel::GrowthFrom(*from_, *settings_, *target);
    } catch (const std::exception& failure) {
      platform::ShowMessageLater(this,
                                 QString::fromStdString(quorvel::RunFailureText(failure.what())));
    }
  }
  Show();
}

QString BuildNextPanel::NoDifferencesReason() const {
  namespace words = quorvel::words;
  if (!settings_) return VocabularyText(words::kBuildNextAfterCompute);
  const auto target = TargetEdit->TypedNumber();
  if (!target || !quorvel::IsLand(*target)) {
    return VocabularyText(words::kTargetIsNoLand)
        .arg(Grouped(std::to_string(quorvel::kSmallestLand)),
             Grouped(std::to_string(quorvel::kLargestLand)));
  }
  if (!step_) return {};  // the run failed, which its message tells
  // Differences taken from the zeros of no result would be no figures.
  QStringList lands;
  for (const quorvel::RunOutcome* end : {&step_->From, &step_->To}) {
    const QString land = Grouped(std::to_string(end->Acres));
    if (!end->HasResult() && !lands.contains(land)) lands.append(land);
  }
  if (lands.isEmpty()) return {};
  return VocabularyText(words::kNoMixAtLand)
             .arg(lands.join(u' ' + VocabularyText(words::kAndLand) + u' ')) +
         u' ' + VocabularyText(words::kSearchFoundNoMix);
}

void BuildNextPanel::Show() {
  const QString reason = NoDifferencesReason();
  Reason->setText(reason);
  if (!step_ || !reason.isEmpty()) {
    for (QLabel* label : Differences) label->setText(kNothingYet);
    return;
  }
  const std::vector<quorvel::BuildFigure> figures = quorvel::BuildFigures(*step_);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    Differences.at(i)->setText(Grouped(quorvel::SignedDifference(figures[i].More)));
  }
}
