#include "command_line.h"

#include <CLI/CLI.hpp>

#include "option_values.h"

namespace quorvel::cli {
namespace {

constexpr const char* kProgram = "quorvel-magic-cli";

// Every value arrives as text, so that the checks and their messages are ours.
struct RawOptions {
  std::string acres, lairs = "150", race = "gin", without, research = "no";
  std::string presetHouses, presetEconomic, nonMagePeople, sweep;
  bool json = false;
};

void Describe(CLI::App& app, RawOptions& raw) {
  app.description(
      "Finds the mix of ley lines, universities and libraries that gives a gub's mages the "
      "greatest magic power while the scientists cover the research demand.");
  app.add_option("--acres", raw.acres, "land of the gub, 10000..500000 acres");
  app.add_option("--lairs", raw.lairs, "dragon lairs, 0..1000 (default 150)");
  app.add_option("--race", raw.race,
                 "gin broucek lid skret trpos hobit nekro obr efl, or the Czech name "
                 "(default gin)");
  app.add_option("--without", raw.without,
                 "comma list of missing facilities: kanaly,norak,vodarna,vodotok");
  app.add_option("--research", raw.research, "yes if the gub must produce research (default no)");
  app.add_option("--preset-houses", raw.presetHouses, "preset number of houses");
  app.add_option("--preset-economic", raw.presetEconomic, "preset number of economic buildings");
  app.add_option("--non-mage-people", raw.nonMagePeople,
                 "people who are neither mages nor scientists");
  app.add_option("--sweep", raw.sweep,
                 "FROM:TO:STEP: one run per land size, as CSV (JSON lines with --json)");
  app.add_flag("--json", raw.json, "print JSON instead of the result panel's lines");
  app.set_version_flag("--version", std::string(kProgram) + " 1.0.0");
}

constexpr std::int64_t kInt32Min = INT32_MIN;
constexpr std::int64_t kInt32Max = INT32_MAX;

SweepRange ParseSweep(const std::string& text) {
  const std::string accepts = "--sweep takes FROM:TO:STEP with 10000 <= FROM <= TO <= 500000 "
                              "and STEP >= 1, not '" + text + "'";
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) throw UsageError(accepts);
  try {
    SweepRange range;
    range.From = ParseWholeNumber("--sweep", text.substr(0, first), kMinAcres, kMaxAcres);
    range.To = ParseWholeNumber("--sweep", text.substr(first + 1, second - first - 1),
                                kMinAcres, kMaxAcres);
    range.Step = ParseWholeNumber("--sweep", text.substr(second + 1), 1, kMaxAcres);
    if (range.To < range.From) throw UsageError(accepts);
    return range;
  } catch (const UsageError&) {
    throw UsageError(accepts);
  }
}

CliOptions Interpret(const RawOptions& raw) {
  CliOptions options;
  OptimiserSettings& s = options.Settings;
  if (raw.sweep.empty() == raw.acres.empty()) {
    throw UsageError("give --acres (10000..500000) or --sweep FROM:TO:STEP, one of the two");
  }
  if (!raw.sweep.empty()) {
    options.Sweep = ParseSweep(raw.sweep);
    s.Acres = options.Sweep->From;
  } else {
    s.Acres = ParseWholeNumber("--acres", raw.acres, kMinAcres, kMaxAcres);
  }
  s.DragonLairs = ParseWholeNumber("--lairs", raw.lairs, 0, kMaxLairs);
  const Facilities facilities =
      raw.without.empty() ? Facilities{} : ParseMissingFacilities(raw.without);
  s.Coefficients = AdjustedRaceCoefficients(ParseRace(raw.race), facilities);
  s.ScienceMode = ParseResearch(raw.research) ? ResearchMode::ProducePoints : ResearchMode::NoPoints;
  s.UsePresetBuildings = !raw.presetHouses.empty() || !raw.presetEconomic.empty();
  if (!raw.presetHouses.empty()) {
    s.PresetHouses = ParseWholeNumber("--preset-houses", raw.presetHouses, kInt32Min, kInt32Max);
  }
  if (!raw.presetEconomic.empty()) {
    s.PresetEconomicBuildings =
        ParseWholeNumber("--preset-economic", raw.presetEconomic, kInt32Min, kInt32Max);
  }
  s.UseNonMagePeople = !raw.nonMagePeople.empty();
  if (s.UseNonMagePeople) {
    s.NonMagePeople =
        ParseWholeNumber("--non-mage-people", raw.nonMagePeople, kInt32Min, kInt32Max);
  }
  options.Json = raw.json;
  return options;
}

// An option given an empty value ("--acres=") is a bad value, not a missing one.
void RefuseEmptyValues(const std::vector<std::string>& arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    const std::size_t equals = a.find('=');
    if (a.rfind("--", 0) == 0 && equals != std::string::npos && equals + 1 == a.size()) {
      throw UsageError(a.substr(0, equals) + " needs a value");
    }
    if (a.rfind("--", 0) == 0 && equals == std::string::npos && a != "--json" &&
        a != "--help" && a != "--version" && i + 1 < arguments.size() && arguments[i + 1].empty()) {
      throw UsageError(a + " needs a value");
    }
  }
}

}  // namespace

std::vector<std::int32_t> SweepRange::Sizes() const {
  std::vector<std::int32_t> sizes;
  for (std::int64_t acres = From; acres <= To; acres += Step) {
    sizes.push_back(static_cast<std::int32_t>(acres));
  }
  return sizes;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  CLI::App app;
  app.name(kProgram);
  RawOptions raw;
  Describe(app, raw);
  try {
    RefuseEmptyValues(arguments);
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend() - 1);
    app.parse(reversed);
    parsed.Options = Interpret(raw);
  } catch (const CLI::CallForHelp&) {
    parsed.Stdout = app.help();
  } catch (const CLI::CallForVersion&) {
    parsed.Stdout = std::string(kProgram) + " 1.0.0\n";
  } catch (const CLI::ParseError& e) {
    parsed.ExitCode = 2;
    parsed.Stderr = std::string(kProgram) + ": " + e.what() + " (see --help)\n";
  } catch (const UsageError& e) {
    parsed.ExitCode = 2;
    parsed.Stderr = std::string(kProgram) + ": " + e.what() + "\n";
  }
  return parsed;
}

}  // namespace quorvel::cli
