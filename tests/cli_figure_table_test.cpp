// Every output of the command line writes the figures the result-figure
// table lists for it, in the table's order: a figure added to the table
// shows in each of them, and an output that kept a list of its own would
// fail here the day the two part.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <span>
#include <sstream>

#include "run_process.h"
#include "vocabulary/result_figure_table.h"

namespace quorvel {
namespace {

using testing_support::ProcessResult;

ProcessResult TableCli(const std::vector<std::string>& arguments) {
  return testing_support::RunProcess(QUORVEL_CLI_PATH, arguments);
}

std::vector<std::string> KeysOf(std::span<const ResultFigure* const> figures) {
  std::vector<std::string> keys;
  for (const ResultFigure* figure : figures) keys.emplace_back(figure->Key);
  return keys;
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A run's keys in its JSON and CSV: the figures, then the mark.
std::vector<std::string> RunKeys() {
  return Joined(KeysOf(InRowOrder(Shown::JsonAndCsv)), {"found"});
}

std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The words of a line of the comparison's table: its columns are at least
// two blanks apart, a heading's words one.
std::vector<std::string> Columns(const std::string& line) {
  static const std::regex kBetweenColumns("  +");
  std::vector<std::string> columns;
  for (std::sregex_token_iterator column(line.begin(), line.end(), kBetweenColumns, -1), end;
       column != end; ++column) {
    if (!column->str().empty()) columns.push_back(*column);
  }
  return columns;
}

// The fields of a CSV line that has no quoted field.
std::vector<std::string> FieldsOfCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// A JSON value as the CSV writes it.
std::string AsCsvWrites(const nlohmann::ordered_json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

nlohmann::ordered_json JsonOfRun(const std::vector<std::string>& arguments) {
  const ProcessResult run = TableCli(Joined(arguments, {"--json"}));
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  return nlohmann::ordered_json::parse(run.Stdout);
}

TEST(CliFigureTable, TheJsonHoldsEveryFigureInTheTablesOrderThenFound) {
  EXPECT_EQ(KeysOf(JsonOfRun({"--acres", "10000"})), RunKeys());
}

// The sweep's CSV names the JSON's keys and writes the same figures.
TEST(CliFigureTable, TheSweepsCsvHasTheJsonsFiguresInItsOrder) {
  const ProcessResult sweep = TableCli({"--sweep", "10000:11000:1000"});
  ASSERT_EQ(sweep.ExitCode, 0) << sweep.Stderr;
  const std::vector<std::string> lines = LinesOf(sweep.Stdout);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(FieldsOfCsvLine(lines[0]), RunKeys());
  for (const auto& [line, acres] : {std::pair{1, "10000"}, std::pair{2, "11000"}}) {
    const nlohmann::ordered_json json = JsonOfRun({"--acres", acres});
    std::vector<std::string> fromJson;
    for (const auto& item : json.items()) {
      fromJson.push_back(AsCsvWrites(item.value()));
    }
    EXPECT_EQ(FieldsOfCsvLine(lines[static_cast<std::size_t>(line)]), fromJson) << acres;
  }
}

// A comparison's row holds a run's figures between its own fields.
TEST(CliFigureTable, AComparisonsCsvAndJsonHoldARunsFigures) {
  const std::vector<std::string> keys =
      Joined(Joined({"variant"}, RunKeys()), {"power_change", "power_change_percent"});
  const std::vector<std::string> compare{"--acres", "10000", "--compare", "research"};
  const ProcessResult csv = TableCli(Joined(compare, {"--csv"}));
  ASSERT_EQ(csv.ExitCode, 0) << csv.Stderr;
  EXPECT_EQ(FieldsOfCsvLine(LinesOf(csv.Stdout).at(0)), keys);
  const ProcessResult json = TableCli(Joined(compare, {"--json"}));
  ASSERT_EQ(json.ExitCode, 0) << json.Stderr;
  for (const std::string& line : LinesOf(json.Stdout)) {
    EXPECT_EQ(KeysOf(nlohmann::ordered_json::parse(line)), keys);
  }
}

// The result panel's lines: each figure of the panel under its caption, in
// the panel's order, with the JSON's value (no hidden research answer on
// the command line), then the power's sentence.
TEST(CliFigureTable, TheTextCaptionsEveryFigureOfThePanelInItsOrder) {
  const ProcessResult text = TableCli({"--acres", "10000"});
  ASSERT_EQ(text.ExitCode, 0) << text.Stderr;
  const nlohmann::ordered_json json = JsonOfRun({"--acres", "10000"});
  std::vector<std::string> expected{LinesOf(text.Stdout).at(0)};
  for (const ResultFigure* figure : InPanelOrder(Shown::ResultPanel)) {
    expected.push_back(words::Captioned(figure->Name) + " " +
                       AsCsvWrites(json.at(std::string(figure->Key))));
  }
  expected.push_back("sílu " + AsCsvWrites(json.at("power")) + " .");
  std::vector<std::string> shown = LinesOf(text.Stdout);
  shown.resize(expected.size());
  EXPECT_EQ(shown, expected);
}

// What to build: the JSON's "build" has every building of "Co postavit" in
// the table's order, then the power; the text lists them in the panel's.
TEST(CliFigureTable, GrowingListsEveryBuildingOfTheTableThenThePower) {
  const std::vector<std::string> grow{"--acres", "50000", "--grow-to", "60000"};
  const nlohmann::ordered_json step = JsonOfRun(grow);
  const nlohmann::ordered_json& build = step.at("build");
  EXPECT_EQ(KeysOf(build), Joined(KeysOf(InRowOrder(Shown::BuildNext)), {"power"}));

  const ProcessResult text = TableCli(grow);
  ASSERT_EQ(text.ExitCode, 0) << text.Stderr;
  const std::vector<std::string> lines = LinesOf(text.Stdout);
  const auto heading = std::find(lines.begin(), lines.end(), "Postav navíc :");
  ASSERT_NE(heading, lines.end());
  std::vector<std::string> expected;
  for (const ResultFigure* figure : InPanelOrder(Shown::BuildNext)) {
    const std::int64_t more = build.at(std::string(figure->Key));
    expected.push_back(words::Captioned(figure->Name) + " " + (more > 0 ? "+" : "") +
                       std::to_string(more));
  }
  expected.push_back("sílu +" + AsCsvWrites(build.at("power")) + " .");
  EXPECT_EQ(std::vector<std::string>(heading + 1, lines.end()), expected);
}

// The comparison's table heads the figures the table shows there, in the
// panel's order, after the power and its changes.
TEST(CliFigureTable, TheComparisonsTableHeadsEveryFigureOfTheComparison) {
  const ProcessResult table = TableCli({"--acres", "10000", "--compare", "research"});
  ASSERT_EQ(table.ExitCode, 0) << table.Stderr;
  std::vector<std::string> expected{"Varianta", std::string(FigureOf(&ResultRow::Power).Name),
                                    "Změna síly", "Změna %"};
  for (const ResultFigure* figure : InPanelOrder(Shown::Comparison)) {
    expected.emplace_back(figure->Name);
  }
  // The line under the settings' line.
  EXPECT_EQ(Columns(LinesOf(table.Stdout).at(1)), expected);
}

}  // namespace
}  // namespace quorvel
