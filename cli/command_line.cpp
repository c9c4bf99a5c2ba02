#include "command_line.h"

#include <array>
#include <span>

#include "argument_scan.h"
#include "optimiser/extended_arithmetic.h"
#include "option_values.h"
#include "printable_text.h"
#include "quorvel/version.h"
#include "vocabulary/land_limits.h"
#include "vocabulary/option_names.h"

namespace quorvel::cli {
namespace {

constexpr std::int64_t kInt32Min = INT32_MIN;
constexpr std::int64_t kInt32Max = INT32_MAX;

constexpr std::string_view kSweepAccepts =
    "FROM:TO:STEP with 10000 <= FROM <= TO <= 500000 and a STEP from 1 to 500000";

// Help lines are wrapped by hand at "\n" to stay within 80 columns.
constexpr std::array kOptions{
    OptionSpec{options::kAcres, "N", "a whole number from 10000 to 500000",
               "land of the gub, 10000..500000 acres"},
    OptionSpec{options::kGrowTo, "B", "a whole number from 10000 to 500000",
               "with --acres A: the best mix at A and at B, and\n"
               "what to build more (or less) to grow from A to B"},
    OptionSpec{options::kSweep, "FROM:TO:STEP", kSweepAccepts,
               "a run per land size FROM, FROM+STEP, ... TO, as CSV"},
    OptionSpec{options::kLairs, "N", "a whole number from 0 to 1000",
               "dragon lairs, 0..1000 (default 150)"},
    OptionSpec{options::kRace, "NAME",
               "one of gin, broucek, lid, skret, trpos, hobit, nekro, obr, efl",
               "gin broucek lid skret trpos hobit nekro obr efl,\n"
               "or the Czech name (default gin)"},
    OptionSpec{options::kWithout, "LIST", "a comma list of kanaly, norak, vodarna, vodotok",
               "missing facilities, a comma list of\nkanaly norak vodarna vodotok"},
    OptionSpec{options::kResearch, "yes|no", "yes or no",
               "yes if the gub must produce research (default no)"},
    OptionSpec{options::kPresetHouses, "N", "a whole number from 0 to 2147483647",
               "preset houses: the search with preset houses"},
    OptionSpec{options::kPresetEconomic, "N", "a whole number from 0 to 2147483647",
               "preset number of economic buildings (the same)"},
    OptionSpec{options::kNonMagePeople, "N", "a whole number from 0 to 2147483647",
               "people who are neither mages nor scientists"},
    OptionSpec{options::kJson, "", "a switch without a value",
               "one JSON object instead of the result panel's\nlines (JSON lines with --sweep)"},
};

constexpr std::size_t kHelpColumn = 30;

// One option's lines of the help: its usage, then its description.
std::string HelpEntry(const OptionSpec& option) {
  std::string usage = "  " + std::string(option.Name);
  if (option.TakesValue()) usage += " " + std::string(option.ValueName);
  usage.resize(std::max(usage.size() + 2, kHelpColumn), ' ');
  std::string entry;
  std::string_view help = option.Help;
  for (bool first = true; !help.empty() || first; first = false) {
    const std::size_t newline = help.find('\n');
    entry += (first ? usage : std::string(kHelpColumn, ' ')) +
             std::string(help.substr(0, newline)) + "\n";
    help = newline == std::string_view::npos ? "" : help.substr(newline + 1);
  }
  return entry;
}

// The usage lines follow GNU's "Usage:" and "  or:" form, which help2man
// turns into the man page's SYNOPSIS, one line each.
std::string HelpText() {
  const std::string program = kProgram;
  std::string text = "Usage: " + program + " --acres N [OPTIONS]\n" +              //
                     "  or:  " + program + " --acres A --grow-to B [OPTIONS]\n" +  //
                     "  or:  " + program + " --sweep FROM:TO:STEP [OPTIONS]\n\n" +
                     "Finds the mix of ley lines, universities and libraries that gives a\n"
                     "gub's mages the greatest magic power while the scientists cover the\n"
                     "research demand.\n\nOptions:\n";
  for (const OptionSpec& option : kOptions) text += HelpEntry(option);
  text +=
      "  -h, --help                  this help\n"
      "  --version                   the program's version\n\n"
      "Exit status:\n"
      "  0  done: the whole output was written\n"
      "  1  a run failed, or the output could not be written\n"
      "  2  the command line was refused\n"
      "  3  no result: no mix of buildings gives the mages any power with these\n"
      "     settings (a sweep: at one land size or more; it still writes every\n"
      "     row, with found false where there was none)\n"
      "Codes 1 to 3 come with one line on stderr saying why (none for 1 when\n"
      "the reader of a pipe went away).\n";
  return text;
}

// Why a range is refused, in the words of the option's message.
const char* LandRangeFaultWords(LandRangeFault fault) {
  switch (fault) {
    case LandRangeFault::FromIsNoLand:
      return "FROM is not a whole number from 10000 to 500000";
    case LandRangeFault::ToIsNoLand:
      return "TO is not a whole number from 10000 to 500000";
    case LandRangeFault::StepOutOfRange:
      return "STEP is not a whole number from 1 to 500000";
    case LandRangeFault::ToBelowFrom:
      return "TO is below FROM";
    case LandRangeFault::None:
      break;
  }
  return "";
}

LandRange ParseSweep(const std::string& text) {
  const auto refuse = [&](const char* why) {
    return UsageError("--sweep takes " + std::string(kSweepAccepts) + ", not " + Quoted(text) +
                      " (" + why + ")");
  };
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos || text.find(':', second + 1) != std::string::npos) {
    throw refuse("not three numbers with colons between them");
  }
  // A part that is no 32-bit number is refused as the range's rule refuses
  // a number out of its limits.
  const auto part = [](std::string_view digits) -> std::int64_t {
    std::int32_t value = 0;
    if (ReadNumberInRange(digits, kInt32Min, kInt32Max, value) != NumberReading::Whole) {
      return std::int64_t{kInt32Min} - 1;
    }
    return value;
  };
  const std::string_view all(text);
  const std::int64_t from = part(all.substr(0, first));
  const std::int64_t to = part(all.substr(first + 1, second - first - 1));
  const std::int64_t step = part(all.substr(second + 1));
  const LandRangeFault fault = CheckLandRange(from, to, step);
  if (fault != LandRangeFault::None) throw refuse(LandRangeFaultWords(fault));
  return LandRange{static_cast<std::int32_t>(from), static_cast<std::int32_t>(to),
                   static_cast<std::int32_t>(step)};
}

// The option's whole number in [min, max], or nothing when it was not given.
std::optional<std::int32_t> WholeNumberOption(const ScannedArguments& scanned,
                                              std::string_view option, std::int64_t min,
                                              std::int64_t max) {
  if (!scanned.Has(option)) return std::nullopt;
  return ParseNumberOption(option, scanned.ValueOr(option, ""), min, max);
}

void ReadLand(const ScannedArguments& scanned, CliOptions& options) {
  const bool acres = scanned.Has(options::kAcres);
  if (scanned.Has(options::kGrowTo) && !acres) {
    throw UsageError(
        "--grow-to B goes with --acres A, the land to grow from, and not with --sweep");
  }
  if (acres == scanned.Has(options::kSweep)) {
    throw UsageError(acres ? "--acres and --sweep do not go together: give --acres N for one "
                             "run or --sweep FROM:TO:STEP for a range"
                           : "give --acres N (10000..500000) for one run or --sweep "
                             "FROM:TO:STEP for a range");
  }
  if (acres) {
    options.Settings.Acres =
        *WholeNumberOption(scanned, options::kAcres, kSmallestLand, kLargestLand);
    options.GrowTo = WholeNumberOption(scanned, options::kGrowTo, kSmallestLand, kLargestLand);
  } else {
    options.Sweep = ParseSweep(scanned.ValueOr(options::kSweep, ""));
    options.Settings.Acres = options.Sweep->From;
  }
}

void ReadPresets(const ScannedArguments& scanned, OptimiserSettings& s) {
  // A missing one of the two preset counts counts as 0.
  // A count of buildings below zero is no count: refused as negative
  // non-mage people are, rather than run into a result of zeros.
  const auto houses = WholeNumberOption(scanned, options::kPresetHouses, 0, kInt32Max);
  const auto economic = WholeNumberOption(scanned, options::kPresetEconomic, 0, kInt32Max);
  s.UsePresetBuildings = houses || economic;
  s.PresetHouses = houses.value_or(0);
  s.PresetEconomicBuildings = economic.value_or(0);
  // Fewer than no people cannot be taken away from the mages.
  const auto nonMagePeople = WholeNumberOption(scanned, options::kNonMagePeople, 0, kInt32Max);
  s.UseNonMagePeople = nonMagePeople.has_value();
  s.NonMagePeople = nonMagePeople.value_or(0);
}

CliOptions Interpret(const ScannedArguments& scanned) {
  CliOptions options;
  OptimiserSettings& s = options.Settings;
  ReadLand(scanned, options);
  s.DragonLairs = scanned.Has(options::kLairs)
                      ? ParseNumberOption(options::kLairs, scanned.ValueOr(options::kLairs, ""), 0,
                                          kMostDragonLairs)
                      : kDefaultDragonLairs;
  const Facilities facilities = scanned.Has(options::kWithout)
                                    ? ParseMissingFacilities(scanned.ValueOr(options::kWithout, ""))
                                    : Facilities{};
  s.Coefficients =
      AdjustedRaceCoefficients(ParseRace(scanned.ValueOr(options::kRace, "gin")), facilities);
  s.ScienceMode = ParseResearch(scanned.ValueOr(options::kResearch, options::kResearchNo));
  ReadPresets(scanned, s);
  options.Json = scanned.Has(options::kJson);
  return options;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  try {
    const ScannedArguments scanned =
        ScanArguments(std::span(arguments).subspan(arguments.empty() ? 0 : 1), kOptions);
    if (scanned.Help) {
      parsed.Stdout = HelpText();
    } else if (scanned.Version) {
      // Which arithmetic the figures come from: the same figures either way.
      parsed.Stdout = std::string(kProgram) + " " + kVersion +
                      " (80-bit extended arithmetic: " + kExtendedArithmeticName + ")\n";
    } else {
      parsed.Options = Interpret(scanned);
    }
  } catch (const UsageError& e) {
    parsed.ExitCode = kExitUsage;
    parsed.Stderr = std::string(kProgram) + ": " + e.what() + "\n";
  }
  return parsed;
}

}  // namespace quorvel::cli
