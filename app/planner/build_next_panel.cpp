#include "build_next_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <exception>
#include <string>

#include "app/companion/grouped_text.h"
#include "app/companion/vocabulary_text.h"
#include "formats/build_figures.h"
#include "own_buildings_fields.h"
#include "planner_fields.h"
#include "platform/decimal_separator.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "services/mix_evaluation.h"
#include "settings/growth_target.h"
#include "settings/land_limits.h"
#include "settings/setting_rules.h"
#include "vocabulary/no_result_words.h"
#include "vocabulary/own_gub_sentences.h"
#include "vocabulary/own_gub_words.h"
#include "vocabulary/planner_words.h"
#include "vocabulary/result_figure_table.h"
#include "vocabulary/run_failure.h"

namespace {

const QString kNothingYet = QStringLiteral("–");
// Pixels between the lines of what to build and "Tvoje budovy".
constexpr int kBesideTheLines = 12;

QString CaptionOf(std::string_view name) {
  return QString::fromStdString(quorvel::words::Captioned(name));
}

// A line under the differences, in sight only while it has something to say.
QLabel* SentenceLine(QWidget* parent) {
  auto* line = new QLabel(parent);
  line->setWordWrap(true);
  line->hide();
  return line;
}

void ShowSentence(QLabel& line, const QString& text) {
  line.setText(text);
  line.setVisible(!text.isEmpty());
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
  // The buildings beside the lines they change, and the sentences under
  // both over the panel's width, in sight only while they say something.
  const int lines = static_cast<int>(Differences.size()) + 2;
  OwnBuildings = new OwnBuildingsFields(this);
  grid->setColumnMinimumWidth(2, kBesideTheLines);
  grid->addWidget(OwnBuildings, 0, 3, lines, 1, Qt::AlignTop);
  int line = lines;
  Reason = SentenceLine(this);
  grid->addWidget(Reason, line++, 0, 1, 4);
  Share = SentenceLine(this);
  grid->addWidget(Share, line++, 0, 1, 4);
  KeepingCost = SentenceLine(this);
  grid->addWidget(KeepingCost, line++, 0, 1, 4);
  grid->setRowStretch(line, 1);

  // Each whole number the player types is compared at once: a pair of runs
  // takes milliseconds, and a step that keeps every building a few more.
  connect(TargetEdit, &QLineEdit::textChanged, this, [this] { Compare(); });
  connect(OwnBuildings, &OwnBuildingsFields::edited, this, [this] { Compare(); });
  Show();
}

void BuildNextPanel::SetSettings(const quorvel::GubSettings& settings) {
  settings_ = settings;
  from_.reset();
  CurrentLand->setText(GroupedText(settings.Acres));
  Compare();
}

void BuildNextPanel::Compare() {
  step_.reset();
  standing_.reset();
  growth_.reset();
  refusal_.clear();
  if (settings_) {
    try {
      const quorvel::GubSettings settings = OwnBuildings->With(*settings_);
      if (settings.Own.Given) {
        CompareKeeping(settings);
      } else {
        CompareBestMixes(quorvel::ForRun(settings));
      }
    } catch (const quorvel::settings::SettingRefused& refused) {
      refusal_ = refused.what();
    } catch (const std::exception& failure) {
      platform::ShowMessageLater(this,
                                 QString::fromStdString(quorvel::RunFailureText(failure.what())));
    }
  }
  Show();
}

const quorvel::RunOutcome& BuildNextPanel::BestAtLand(const quorvel::OptimiserSettings& settings) {
  if (!from_) from_ = quorvel::OptimiserRun()(settings);
  return *from_;
}

void BuildNextPanel::CompareBestMixes(const quorvel::OptimiserSettings& settings) {
  const auto target = TargetEdit->TypedNumber();
  if (!target || !quorvel::IsLand(*target)) return;
  step_ = quorvel::GrowthFrom(BestAtLand(settings), settings, *target);
}

void BuildNextPanel::CompareKeeping(const quorvel::GubSettings& gub) {
  // A target is read as --grow-to reads it with the buildings given: no
  // land below the gub's own, which would raze them.
  const quorvel::settings::GrowthTargetReading target =
      quorvel::settings::ReadGrowthTarget(TargetEdit->text().toStdString(), gub);
  if (target.Reading != quorvel::NumberReading::Whole) {
    refusal_ = target.Refusal;
    return;
  }
  const quorvel::OptimiserSettings settings = quorvel::ForRun(gub);
  standing_ =
      quorvel::StandingAgainst(quorvel::MixOutcome(settings, gub.Own.Mix), BestAtLand(settings));
  growth_ = quorvel::GrowFrom(settings, standing_->Own, target.Land);
  if (growth_->Build) step_ = *growth_->Build;
}

QString BuildNextPanel::NoDifferencesReason() const {
  namespace words = quorvel::words;
  if (!settings_) return VocabularyText(words::kBuildNextAfterCompute);
  if (!refusal_.empty()) return QString::fromStdString(words::OwnBuildingsRefusal(refusal_));
  if (growth_) return NoKeptGrowthReason();
  const auto target = TargetEdit->TypedNumber();
  if (!target || !quorvel::IsLand(*target)) {
    return VocabularyText(words::kTargetIsNoLand)
        .arg(GroupedText(quorvel::kSmallestLand), GroupedText(quorvel::kLargestLand));
  }
  if (!step_) return {};  // the run failed, which its message tells
  // Differences taken from the zeros of no result would be no figures.
  QStringList lands;
  for (const quorvel::RunOutcome* end : {&step_->From, &step_->To}) {
    const QString land = GroupedText(end->Acres);
    if (!end->HasResult() && !lands.contains(land)) lands.append(land);
  }
  if (lands.isEmpty()) return {};
  return VocabularyText(words::kNoMixAtLand)
             .arg(lands.join(u' ' + VocabularyText(words::kAndLand) + u' ')) +
         u' ' + VocabularyText(words::kSearchFoundNoMix);
}

// The player's mix gives no figures, or no mix on the target keeps it.
QString BuildNextPanel::NoKeptGrowthReason() const {
  namespace words = quorvel::words;
  if (!growth_->From.HasResult()) return VocabularyText(words::kOwnMixUnsound);
  if (!growth_->Kept.HasResult()) {
    return QString::fromStdString(words::NoKeptMixSentence(GroupedDigits(growth_->Kept.Acres)));
  }
  return {};
}

void BuildNextPanel::Show() {
  const QString reason = NoDifferencesReason();
  ShowSentence(*Reason, reason);
  const auto share = standing_ ? standing_->ShareTenths : std::nullopt;
  ShowSentence(*Share, share ? QString::fromStdString(quorvel::words::ShareSentence(
                                   *share, platform::DecimalSeparator()))
                             : QString());
  const auto cost = growth_ ? growth_->KeepingCost : std::nullopt;
  ShowSentence(*KeepingCost, cost ? QString::fromStdString(
                                        quorvel::words::KeepingCostSentence(GroupedDigits(*cost)))
                                  : QString());
  if (!step_ || !reason.isEmpty()) {
    for (QLabel* label : Differences) label->setText(kNothingYet);
    return;
  }
  const std::vector<quorvel::BuildFigure> figures = quorvel::BuildFigures(*step_);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    Differences.at(i)->setText(GroupedText(quorvel::SignedDifference(figures[i].More)));
  }
}
