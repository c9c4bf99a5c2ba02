// The command line's comparison, run as a player's script runs it: every row
// the single run of its variant's settings with the change against the
// player's own, as JSON lines, CSV and the Czech table; the player's settings
// without a mix end with exit code 3 and every row still written.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "formats/comparison_rows.h"
#include "row_names.h"
#include "run_process.h"
#include "services/comparison.h"
#include "services/power_change.h"
#include "settings/comparison_kinds.h"
#include "settings/option_form.h"
#include "settings/settings_query.h"

namespace quorvel {
namespace {

using testing_support::ProcessResult;

ProcessResult ComparingCli(const std::vector<std::string>& arguments) {
  return testing_support::RunProcess(QUORVEL_CLI_PATH, arguments);
}

std::vector<std::string> With(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// Each line's object with its keys in the order printed.
std::vector<nlohmann::ordered_json> ComparisonLines(const std::string& text) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(nlohmann::ordered_json::parse(line));
  }
  return lines;
}

// The player's options with the one a variant's label changes put in its
// place, the label passed as it stands: "--race=obr", and "--without=" for
// none missing, as a script would pass a row's label back.
std::vector<std::string> SingleRunArguments(const std::vector<std::string>& own,
                                            const std::string& label) {
  const std::string option = "--" + label.substr(0, label.find('='));
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i + 1 < own.size(); i += 2) {
    if (own[i] != option) arguments.insert(arguments.end(), {own[i], own[i + 1]});
  }
  arguments.push_back("--" + label);
  arguments.push_back("--json");
  return arguments;
}

struct ComparedSettings {
  const char* name;
  std::vector<std::string> settings;  // option, value, option, value, ...
  const char* kind;
  std::size_t rows;
  int exitCode;
};

QUORVEL_PRINT_ROWS_BY_NAME(ComparedSettings)

class CliComparisonRows : public testing::TestWithParam<ComparedSettings> {};

// The variant's own single run, key by key, and the change against the
// player's: the same program asked twice gives the same figures.
TEST_P(CliComparisonRows, AreTheSingleRunsOfTheirSettingsWithTheChangeAgainstTheOwn) {
  const ComparedSettings& row = GetParam();
  const ProcessResult run = ComparingCli(With(row.settings, {"--compare", row.kind, "--json"}));
  ASSERT_EQ(run.ExitCode, row.exitCode) << run.Stderr;
  const std::vector<nlohmann::ordered_json> lines = ComparisonLines(run.Stdout);
  ASSERT_EQ(lines.size(), row.rows) << run.Stdout;
  ASSERT_EQ(lines[0].at(kVariantKey), "");
  const std::int32_t ownPower = lines[0].at("power");
  for (const nlohmann::ordered_json& line : lines) {
    const std::string label = line.at(kVariantKey);
    const ProcessResult single = ComparingCli(
        label.empty() ? With(row.settings, {"--json"}) : SingleRunArguments(row.settings, label));
    ASSERT_EQ(single.ExitCode, line.at("found") ? 0 : 3) << label << ": " << single.Stderr;
    nlohmann::ordered_json figures = line;
    for (const char* key : {kVariantKey, kPowerChangeKey, kPercentChangeKey}) figures.erase(key);
    // The single run's keys, in the single run's order.
    EXPECT_EQ(figures, nlohmann::ordered_json::parse(single.Stdout)) << label;
    const std::int32_t power = line.at("power");
    const std::optional<std::int64_t> change = PowerChange(ownPower, power);
    if (change) {
      EXPECT_EQ(line.at(kPowerChangeKey), *change) << label;
      EXPECT_EQ(line.at(kPercentChangeKey), PercentText(*PercentTenths(*change, ownPower), "."))
          << label;
    } else {
      EXPECT_TRUE(line.at(kPowerChangeKey).is_null()) << label;
      EXPECT_TRUE(line.at(kPercentChangeKey).is_null()) << label;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gubs, CliComparisonRows,
    testing::Values(ComparedSettings{"GinOnTheSmallestLandAll", {"--acres", "10000"}, "all", 14, 0},
                    ComparedSettings{"LidWithResearchAt14550Facilities",
                                     {"--acres", "14550", "--race", "lid", "--research", "yes"},
                                     "facilities",
                                     5,
                                     0},
                    ComparedSettings{"TheLargestLandWithoutCanalsAndNorakAll",
                                     {"--acres", "500000", "--without", "kanaly,norak"},
                                     "all",
                                     15,
                                     0},
                    ComparedSettings{"ObrWithPresetHousesRaces",
                                     {"--acres", "20000", "--race", "obr", "--preset-houses",
                                      "3000", "--preset-economic", "500"},
                                     "races",
                                     9,
                                     0},
                    ComparedSettings{"ManyNonMagePeopleSomeVariantsWithoutAMix",
                                     {"--acres", "10000", "--non-mage-people", "70000"},
                                     "all",
                                     14,
                                     0},
                    ComparedSettings{
                        "PresetHousesThatFillTheLandResearch",
                        {"--acres", "10000", "--preset-houses", "9000", "--preset-economic", "500"},
                        "research",
                        2,
                        3}),
    ::testing_support::NamedAfterRow());

// A CSV field, the quotes of a quoted one taken off.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += c;  // a quote doubled inside quotes is one quote
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string CsvText(const nlohmann::ordered_json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// The same rows in the same order, the JSON's keys as the CSV's columns.
TEST(CliComparison, CsvHoldsWhatTheJsonLinesHold) {
  const std::vector<std::string> settings = {"--acres", "10000", "--non-mage-people", "70000"};
  const ProcessResult csv = ComparingCli(With(settings, {"--compare", "all", "--csv"}));
  const ProcessResult json = ComparingCli(With(settings, {"--compare", "all", "--json"}));
  ASSERT_EQ(csv.ExitCode, 0) << csv.Stderr;
  ASSERT_EQ(json.ExitCode, 0) << json.Stderr;
  std::istringstream in(csv.Stdout);
  std::string header;
  std::getline(in, header);
  const std::vector<std::string> keys = CsvFields(header);
  std::size_t rows = 0;
  for (const nlohmann::ordered_json& line : ComparisonLines(json.Stdout)) {
    std::string csvLine;
    ASSERT_TRUE(std::getline(in, csvLine));
    const std::vector<std::string> fields = CsvFields(csvLine);
    ASSERT_EQ(fields.size(), keys.size()) << csvLine;
    std::size_t i = 0;
    for (const auto& [key, value] : line.items()) {
      EXPECT_EQ(keys[i], key);
      EXPECT_EQ(fields[i], CsvText(value)) << key << " of " << line.at(kVariantKey);
      ++i;
    }
    ++rows;
  }
  EXPECT_EQ(rows, 14u);
  EXPECT_FALSE(std::getline(in, header)) << "a row more than the JSON has";
}

struct SavedComparison {
  const char* name;
  const char* settings;  // the settings' query form
  ComparisonKind kind;
};

QUORVEL_PRINT_ROWS_BY_NAME(SavedComparison)

class CliComparisonCsv : public testing::TestWithParam<SavedComparison> {};

// What the window saves from the core's rows is what the command line
// prints for the same settings, byte for byte.
TEST_P(CliComparisonCsv, IsTheCsvTheCoresRowsWrite) {
  const GubSettings own =
      settings::ReadSettingsQuery(GetParam().settings, settings::BadValues::Refused).Settings;
  std::vector<std::string> arguments;
  for (const settings::OptionValue& option : settings::OptionForm(own)) {
    arguments.insert(arguments.end(), {"--" + std::string(option.Key), option.Value});
  }
  const ProcessResult run = ComparingCli(
      With(arguments, {"--compare", std::string(ComparisonKindKey(GetParam().kind)), "--csv"}));
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(run.Stdout, ComparisonCsv(CompareSettings(own, GetParam().kind)));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CliComparisonCsv,
    testing::Values(SavedComparison{"GinAt50000All", "acres=50000", ComparisonKind::All},
                    SavedComparison{"BroucekWithoutNorakFacilities",
                                    "acres=14550&race=broucek&without=norak",
                                    ComparisonKind::Facilities},
                    SavedComparison{"EflWithPresetsAndResearchRaces",
                                    "acres=30000&race=efl&research=yes&preset-houses=5000",
                                    ComparisonKind::Races}),
    ::testing_support::NamedAfterRow());

TEST(CliComparison, TableIsSortedByPowerWithThePlayersRowMarked) {
  const ProcessResult run = ComparingCli({"--acres", "10000", "--compare", "research"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(run.Stderr, "");
  EXPECT_EQ(run.Stdout,
            "Srovnání : Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Gin , Věda ne\n"
            "   Varianta           Síla  Změna síly  Změna %  Mágové  Vědci  Siločáry  "
            "Univerzity  Domky  Knihovny  Magický Věže  Laboratoře\n"
            "*  Tvoje nastavení  369175           0      0.0   63269   2181      2500        1574 "
            "  5075        57           628          17\n"
            "   Věda ano         357000      -12175     -3.3   61197   4253      2420        1570 "
            "  5075       141           607          38\n");
}

// The table is for a player: each variant named in Czech by what it
// changes, in the words of the settings table; the JSON and the CSV keep
// the option form.
TEST(CliComparison, TableNamesEveryVariantInCzech) {
  const ProcessResult run =
      ComparingCli({"--acres", "500000", "--without", "kanaly,norak", "--compare", "all"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  std::istringstream in(run.Stdout);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::vector<std::string> names;
  while (std::getline(in, line)) {
    const std::string cells = line.substr(3);
    names.push_back(cells.substr(0, cells.find("  ")));
  }
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Všechna zařízení", "Bez Noráku", "Bez Kanálů", "Rasa Brouček",
                       "Tvoje nastavení", "Bez Kanálů , Noráku a Vodárny", "Věda ano", "Rasa Efl",
                       "Bez Kanálů , Noráku a Vodotoku", "Rasa Nekro", "Rasa Liď", "Rasa Trpoš",
                       "Rasa Hobit", "Rasa Obr", "Rasa Skřet"}))
      << run.Stdout;
}

// Powers read back from the table's third column, "bez výsledku" last.
TEST(CliComparison, TableOfAllPutsTheGreatestPowerFirstAndRowsWithoutAMixLast) {
  const ProcessResult run =
      ComparingCli({"--acres", "10000", "--non-mage-people", "70000", "--compare", "all"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  std::istringstream in(run.Stdout);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::vector<long long> powers;
  std::size_t marked = 0;
  std::size_t withoutMix = 0;
  while (std::getline(in, line)) {
    if (line.starts_with("*")) ++marked;
    if (line.find("bez výsledku") != std::string::npos) {
      ++withoutMix;
      continue;
    }
    EXPECT_EQ(withoutMix, 0u) << "a row with a mix after one without: " << line;
    // The name, its words one blank apart, then the power after two or more.
    const std::string cellsAfterTheMark = line.substr(3);
    std::istringstream cells(cellsAfterTheMark.substr(cellsAfterTheMark.find("  ")));
    long long power = 0;
    ASSERT_TRUE(cells >> power) << line;
    powers.push_back(power);
  }
  EXPECT_EQ(marked, 1u);
  EXPECT_EQ(withoutMix, 6u);
  EXPECT_EQ(powers.size(), 8u);
  EXPECT_TRUE(std::is_sorted(powers.rbegin(), powers.rend())) << run.Stdout;
}

struct OwnWithoutMix {
  const char* name;
  std::vector<std::string> form;  // what to print the comparison as
  std::size_t stdoutLines;
};

QUORVEL_PRINT_ROWS_BY_NAME(OwnWithoutMix)

class CliComparisonOwnWithoutMix : public testing::TestWithParam<OwnWithoutMix> {};

// The variants may have a mix where the player's settings have none; the
// rows are written all the same, and the code says the player's have none.
TEST_P(CliComparisonOwnWithoutMix, WritesEveryRowSaysSoOnOneLineAndExitsWith3) {
  const ProcessResult run = ComparingCli(With({"--acres", "10000", "--preset-houses", "9000",
                                               "--preset-economic", "500", "--compare", "races"},
                                              GetParam().form));
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Stderr,
            "quorvel-magic-cli: no result at 10000 acres with the settings given: the search "
            "found no mix of buildings that gives the mages any power with these settings; no "
            "row of the comparison has a change against them\n");
  EXPECT_EQ(static_cast<std::size_t>(std::count(run.Stdout.begin(), run.Stdout.end(), '\n')),
            GetParam().stdoutLines)
      << run.Stdout;
}

INSTANTIATE_TEST_SUITE_P(Forms, CliComparisonOwnWithoutMix,
                         testing::Values(OwnWithoutMix{"Table", {}, 2 + 9},
                                         OwnWithoutMix{"Json", {"--json"}, 9},
                                         OwnWithoutMix{"Csv", {"--csv"}, 1 + 9}),
                         ::testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
