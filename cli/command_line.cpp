#include "command_line.h"

#include <span>

#include "argument_scan.h"
#include "arithmetic/extended_arithmetic.h"
#include "option_specs.h"
#include "quorvel/version.h"
#include "settings/comparison_kinds.h"
#include "settings/count_rules.h"
#include "settings/growth_target.h"
#include "settings/land_range_text.h"
#include "settings/option_names.h"
#include "settings/settings_reader.h"
#include "settings/settings_table.h"
#include "settings/whole_number.h"
#include "usage_error.h"

namespace quorvel::cli {
namespace {

using settings::OptionName;

// Keeps a missing option (nullopt) apart from one given with an empty value, as in "--acres=",
// which yields "".
std::optional<std::string> Given(const ScannedArguments& scanned, std::string_view key) {
  const std::string option = OptionName(key);
  if (!scanned.Has(option)) return std::nullopt;
  return scanned.ValueOr(option, "");
}

// A comparison is of one land's settings; CSV is what it may be printed as,
// besides its table and JSON.
void CheckComparison(const ScannedArguments& scanned) {
  const bool compare = Given(scanned, options::kCompare).has_value();
  if (compare && (!Given(scanned, kLandKey) || Given(scanned, options::kSweep) ||
                  Given(scanned, options::kGrowTo))) {
    throw UsageError(
        "--compare KIND goes with --acres N, the land to compare on, and not with --sweep or "
        "--grow-to");
  }
  if (!Given(scanned, options::kCsv)) return;
  if (!compare) {
    throw UsageError("--csv goes with --compare KIND (a sweep writes CSV without it)");
  }
  if (Given(scanned, options::kJson)) {
    throw UsageError("--csv and --json do not go together: give one of them");
  }
}

// A run is for one land (--acres, and with --grow-to a second) or for a
// range of lands (--sweep), never both.
void CheckWhatToRun(const ScannedArguments& scanned) {
  CheckComparison(scanned);
  const bool land = Given(scanned, kLandKey).has_value();
  if (Given(scanned, options::kGrowTo) && !land) {
    throw UsageError(
        "--grow-to B goes with --acres A, the land to grow from, and not with --sweep");
  }
  if (land == Given(scanned, options::kSweep).has_value()) {
    const settings::Setting& acres = settings::SettingOf(kLandKey);
    throw UsageError(land ? "--acres and --sweep do not go together: give --acres N for one "
                            "run or --sweep FROM:TO:STEP for a range"
                          : "give --acres N (" + std::to_string(acres.Smallest) + ".." +
                                std::to_string(acres.Largest) +
                                ") for one run or --sweep FROM:TO:STEP for a range");
  }
}

// The settings by the table's rules: a missing option keeps its default, and
// either preset count gives the search with preset houses, the other at 0.
// A sweep's land is its first one, where the gub's buildings stand.
GubSettings ReadSettings(const ScannedArguments& scanned, const std::optional<LandRange>& sweep) {
  settings::SettingsReader reader(settings::BadValues::Refused, false);
  for (const settings::Setting& setting : settings::SettingsTable()) {
    if (const auto text = Given(scanned, setting.Key)) reader.Give(setting.Key, *text);
  }
  if (sweep) reader.Give(kLandKey, std::to_string(sweep->From));
  return reader.Settings();
}

// The gub's buildings are a mix on its own land: a comparison of settings,
// whose variants are single runs, has no place for them.
void CheckOwnBuildings(const ScannedArguments& scanned, const GubSettings& gub) {
  if (gub.Own.Given && Given(scanned, options::kCompare)) {
    throw UsageError(settings::CountsNamed(settings::SettingOf(settings::kOwnBuildingsKey)) +
                     " do not go with --compare, which compares single runs of settings");
  }
}

std::optional<std::int32_t> ReadGrowTo(const ScannedArguments& scanned, const GubSettings& gub) {
  const auto text = Given(scanned, options::kGrowTo);
  if (!text) return std::nullopt;
  const settings::GrowthTargetReading target = settings::ReadGrowthTarget(*text, gub);
  if (target.Reading != NumberReading::Whole) throw UsageError(target.Refusal);
  return target.Land;
}

std::optional<ComparisonKind> ReadCompare(const ScannedArguments& scanned) {
  const auto text = Given(scanned, options::kCompare);
  if (!text) return std::nullopt;
  const std::optional<ComparisonKind> kind = ComparisonKindByKey(*text);
  if (!kind) throw UsageError(ComparisonKindRefusal(*text));
  return kind;
}

CliOptions Interpret(const ScannedArguments& scanned) {
  CheckWhatToRun(scanned);
  CliOptions options;
  if (const auto range = Given(scanned, options::kSweep)) {
    const LandRangeReading reading = ReadLandRange(*range);
    if (!reading.Range) throw UsageError(reading.Refusal);
    options.Sweep = reading.Range;
  }
  const GubSettings gub = ReadSettings(scanned, options.Sweep);
  CheckOwnBuildings(scanned, gub);
  options.GrowTo = ReadGrowTo(scanned, gub);
  options.Compare = ReadCompare(scanned);
  options.Gub = gub;
  options.Settings = ForRun(gub);
  options.Json = scanned.Has(OptionName(options::kJson));
  options.Csv = scanned.Has(OptionName(options::kCsv));
  return options;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  const auto refuse = [&](const char* why) {
    parsed.ExitCode = kExitUsage;
    parsed.Stderr = std::string(kProgram) + ": " + why + "\n";
  };
  try {
    // Skips the program name; an empty vector has none, and a subspan from 1 would be out of
    // range.
    const ScannedArguments scanned = ScanArguments(
        std::span(arguments).subspan(arguments.empty() ? 0 : 1), CommandLineOptions());
    // Help wins when both switches were given.
    if (scanned.Help) {
      parsed.Stdout = HelpText();
    } else if (scanned.Version) {
      // Which arithmetic the figures come from: the same figures either way.
      parsed.Stdout = std::string(kProgram) + " " + kVersion +
                      " (80-bit extended arithmetic: " + kExtendedArithmeticName + ")\n";
    } else {
      // Assigned only after Interpret has returned, so a refusal leaves Options as it was.
      parsed.Options = Interpret(scanned);
    }
  } catch (const UsageError& e) {
    refuse(e.what());
  } catch (const settings::SettingRefused& e) {
    refuse(e.what());
  }
  return parsed;
}

}  // namespace quorvel::cli
