/*
 * Reads the page's given values into the types the optimiser takes, and makes the rows that need
 * several runs. The readers throw SettingRefused with the key of the setting at fault, which
 * page_answers.cpp turns into an error object; they finish before the runs start. The row makers
 * then take values already within their limits: PlanRowsCsv runs each land by itself,
 * BuildPlanRows starts each step from the one before, and RowsInTurn measures each variant against
 * the first.
 */
#include "page_questions.h"

#include <stdexcept>

#include "formats/build_plan_rows.h"
#include "formats/result_rows.h"
#include "optimiser/run_optimiser.h"
#include "services/build_plan.h"
#include "services/mix_evaluation.h"
#include "settings/comparison_kinds.h"
#include "settings/count_rules.h"
#include "settings/growth_target.h"
#include "settings/land_limits.h"
#include "settings/land_range_text.h"
#include "settings/option_names.h"
#include "settings/pin_text.h"
#include "settings/setting_rules.h"
#include "settings/settings_query.h"
#include "settings/settings_table.h"
#include "settings/whole_number.h"

namespace quorvel::web {

GubSettings SettingsOf(const GivenValue& query) {
  const std::string& text = TextOf(query, "settings", "the settings");
  // Refused makes a bad value throw instead of being replaced, so a run never answers for settings
  // other than those asked for.
  return settings::ReadSettingsQuery(text, settings::BadValues::Refused).Settings;
}

std::int32_t TargetLandOf(const GivenValue& to) {
  return WholeNumberOf(to, options::kGrowTo, settings::OptionName(options::kGrowTo), kSmallestLand,
                       kLargestLand);
}

std::int32_t PlayersLandOf(const GivenValue& acres) {
  // The limits come from the table's own entry for the land, so this check follows the setting
  // when its limits change.
  const settings::Setting& land = settings::SettingOf("acres");
  return WholeNumberOf(acres, land.Key, settings::OptionName(land.Key), land.Smallest,
                       land.Largest);
}

PlanBlock PlanBlockOf(const GivenValue& first, const GivenValue& step, const GivenValue& count) {
  PlanBlock block;
  block.First =
      WholeNumberOf(first, "sweep-from", "the plan's first land", kSmallestLand, kLargestLand);
  block.Step =
      WholeNumberOf(step, "sweep-step", "the plan's step", kSmallestLandStep, kLargestLandStep);
  // The count is limited so that the last land stays within the largest, which is why the first
  // land and the step must be read before it. With 95 acres left above the first land and a step
  // of 10, 95 / 10 + 1 gives 10 lands, the last 90 acres above the first.
  const std::int64_t lands = (kLargestLand - block.First) / block.Step + 1;
  block.Count = WholeNumberOf(count, "sweep-count", "the plan's number of lands", 1, lands);
  return block;
}

std::string PlanRowsCsv(const GubSettings& settings, const PlanBlock& block) {
  OptimiserSettings run = ForRun(settings);
  std::string csv;
  for (std::int32_t i = 0; i < block.Count; ++i) {
    // Only the land changes from run to run. The product is taken in 64 bits so that it cannot
    // overflow before the sum is narrowed; from 1000 by 50, i = 2 gives 1100.
    run.Acres = static_cast<std::int32_t>(block.First + std::int64_t{i} * block.Step);
    csv += CsvRow(RunOptimiser(run));
  }
  return csv;
}

std::int32_t OwnGrowthTargetOf(const GivenValue& to, const GubSettings& settings) {
  const std::string key(options::kGrowTo);
  if (to.Kind == GivenValue::Type::Other) {
    // The type refused as a number's: the limits say what it takes.
    WholeNumberOf(to, key, settings::OptionName(key), settings::SmallestGrowthTarget(settings),
                  kLargestLand);
  }
  // A number is written out as text so that numbers and typed texts pass through the same reader
  // and meet the same rule, which takes the settings into account.
  const settings::GrowthTargetReading target = settings::ReadGrowthTarget(
      to.Kind == GivenValue::Type::Number ? NumberText(to.Number) : to.Text, settings);
  // Everything but a whole number within the limits is refused, with the reader's own sentence as
  // the reason.
  if (target.Reading != NumberReading::Whole) throw settings::SettingRefused(key, target.Refusal);
  return target.Land;
}

StepBefore StepBeforeOf(const GivenStepBefore& before) {
  constexpr const char* kKey = "build-before";
  StepBefore step;
  step.Acres =
      WholeNumberOf(before.Acres, kKey, "the land of the step before", kSmallestLand, kLargestLand);
  if (before.Mix) {
    const auto count = [&](const GivenValue& value, const char* what) {
      // Zero is a valid count. The three counts share one key, so it is the words of each that
      // tell which was refused; the braces below read them from left to right, so the first bad
      // one is named.
      return WholeNumberOf(value, kKey, what, 0, kLargestLand);
    };
    step.Mix = BuildingMix{count(before.Mix->LeyLines, "the ley lines of the step before"),
                           count(before.Mix->Universities, "the universities of the step before"),
                           count(before.Mix->Libraries, "the libraries of the step before")};
  }
  return step;
}

BuildPlanBlock BuildPlanRows(const GubSettings& settings, const PlanBlock& block,
                             const std::optional<StepBefore>& before) {
  if (!settings.Own.Given) {
    throw settings::SettingRefused(
        std::string(settings::kOwnBuildingsKey),
        "a build plan takes " +
            settings::CountsNamed(settings::SettingOf(settings::kOwnBuildingsKey)));
  }
  // With no step before, the first step starts from the gub's own buildings, which stand on the
  // settings' land; a block starting elsewhere would pair them with the wrong land.
  if (!before && settings.Acres != block.First) {
    throw std::invalid_argument("a build plan's first block starts on the land of its settings");
  }
  const OptimiserSettings run = ForRun(settings);
  const auto land = [&](std::int32_t i) {
    return static_cast<std::int32_t>(block.First + std::int64_t{i} * block.Step);
  };
  BuildPlanBlock made;
  BuildPlanStep step;
  for (std::int32_t i = 0; i < block.Count; ++i) {
    // Each step grows from the mix the last one ended with, so the lands must be taken in order.
    // From 1000 by 50 with three lands, the first step is on 1000 and the next two go to 1050 and
    // 1100; the following block then starts at 1150 with the step on 1100 as its "before".
    if (i > 0) {
      step = NextBuildPlanStep(run, step.Mix, land(i));
    } else if (!before) {
      step = FirstBuildPlanStep(run, settings.Own.Mix, land(0));
    } else {
      // The mix of the step before, evaluated on its land as the plan made
      // it: the model's figures of a mix are the same however often made.
      OptimiserSettings atBefore = run;
      atBefore.Acres = before->Acres;
      RunOutcome kept;
      // Without a mix the outcome carries its land alone, so a plan whose last step found nothing
      // can still go on.
      kept.Acres = before->Acres;
      if (before->Mix) kept = MixOutcome(atBefore, *before->Mix);
      step = NextBuildPlanStep(run, kept, land(0));
    }
    made.Csv += BuildPlanCsvRow(step);
  }
  // PlanBlockOf lets no count below 1 through, so the loop has made at least one step by now. The
  // mix is left empty when that step has no result, and comes back so in the next block.
  made.Last.Acres = step.Mix.Acres;
  if (step.Mix.HasResult()) made.Last.Mix = MixOf(step.Mix);
  return made;
}

LandRange RangeOf(const GivenValue& from, const GivenValue& to, const GivenValue& step) {
  // Typed into the planner's fields, a part may have its digits grouped.
  const auto part = [](const GivenValue& value) {
    return value.Kind == GivenValue::Type::Number ? NumberText(value.Number)
                                                  : WithoutDigitGroups(value.Text);
  };
  // The parts are joined into the text form of a range, so the page's fields meet the same reader
  // as a written one: 1000, 2000 and 50 become "1000:2000:50". A refusal names the range as a
  // whole, whichever part is at fault.
  const LandRangeReading reading = ReadLandRange(part(from) + ":" + part(to) + ":" + part(step));
  if (!reading.Range) throw settings::SettingRefused(std::string(options::kSweep), reading.Refusal);
  return *reading.Range;
}

ComparisonKind ComparisonKindOf(const GivenValue& kind) {
  const std::string& key = TextOf(kind, options::kCompare, settings::OptionName(options::kCompare));
  const std::optional<ComparisonKind> found = ComparisonKindByKey(key);
  if (!found) {
    throw settings::SettingRefused(std::string(options::kCompare), ComparisonKindRefusal(key));
  }
  return *found;
}

std::vector<GubSettings> PinsOf(const GivenValue& pins) {
  const std::string key(settings::kPinKey);
  std::string_view lines = TextOf(pins, key, "the pins");
  std::vector<GubSettings> settings;
  while (!lines.empty()) {
    // Checked before a line is read, so a fifth pin is refused for the number of pins even if its
    // settings are bad as well.
    if (settings.size() == settings::kMostPins) {
      static_assert(settings::kMostPins == 4, "the line below names the number");
      throw settings::SettingRefused(key, "the pins take at most four settings");
    }
    // A pin's bad value is refused naming its setting, as the command line
    // refuses it.
    const std::size_t end = lines.find('\n');
    settings.push_back(
        settings::ReadSettingsQuery(lines.substr(0, end), settings::BadValues::Refused).Settings);
    // At the last line find gives npos, and npos + 1 wraps to 0, which would read the same line
    // again; hence the separate empty case. A newline at the end adds no pin, but an empty line
    // between two others is read as one.
    lines = end == std::string_view::npos ? "" : lines.substr(end + 1);
  }
  return settings;
}

std::vector<ComparisonRow> RowsInTurn(const std::vector<GubSettings>& variants) {
  std::vector<ComparisonRow> rows;
  rows.reserve(variants.size());
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const RunOutcome outcome = RunOptimiser(ForRun(variants[i]));
    // On the first turn rows is still empty and has no front, so the first variant is compared
    // with its own outcome; the later ones use the first row's, which saves running it again.
    const RunOutcome& own = i == 0 ? outcome : rows.front().Outcome;
    rows.push_back(MakeComparisonRow(i, variants[i], outcome, own));
  }
  return rows;
}

TypedLand LandFieldOf(const GivenValue& text) {
  // Typed into a field of the page: its digits may be grouped.
  const WholeNumber land = ReadWholeNumber(WithoutDigitGroups(TextOf(text, "land", "a land")),
                                           kSmallestLand, kLargestLand);
  switch (land.Reading) {
    case NumberReading::Whole:
      return {static_cast<std::int32_t>(land.Value), std::nullopt};
    case NumberReading::OutOfRange:
      // The value is passed on as the reader gives it, together with the reason, instead of being
      // refused by a throw.
      return {static_cast<std::int32_t>(land.Value), settings::Why::OutOfRange};
    case NumberReading::NotWhole:
      break;
  }
  // A text that is no whole number has no value to keep, so the field falls back on the smallest
  // land.
  return {kSmallestLand, settings::Why::NotWhole};
}

}  // namespace quorvel::web
