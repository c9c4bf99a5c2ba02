// The planner with the gub's own buildings against the command line: "Co
// postavit" shows --grow-to's lines with the buildings given (what to build
// keeping every building, the share of the best, what keeping costs), the
// build plan's rows, table and saved file are --sweep's CSV with them, byte
// for byte, and counts or a target its rules refuse are refused with its
// line, nothing computed. The settings are made in the main window as a
// player makes them.

#include <gtest/gtest.h>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "app/planner/build_next_panel.h"
#include "app/planner/build_plan_table.h"
#include "app/planner/planner_export.h"
#include "formats/build_figures.h"
#include "planner_fixture.h"
#include "row_names.h"
#include "run_process.h"
#include "services/build_difference.h"
#include "vocabulary/own_gub_sentences.h"
#include "window_fixture.h"

namespace {

using quorvel::testing_support::RunProcess;
using testing_support::OpenPlanner;

// The gub's buildings as the planner's fields take them and the command
// line's options give them; an empty text is a field left empty, an option
// not given.
struct Buildings {
  const char* leyLines;
  const char* universities;
  const char* libraries;
};

std::vector<std::string> BuildingOptions(const Buildings& buildings) {
  std::vector<std::string> options;
  const std::pair<const char*, const char*> given[] = {{"--ley-lines", buildings.leyLines},
                                                       {"--universities", buildings.universities},
                                                       {"--libraries", buildings.libraries}};
  for (const auto& [option, value] : given) {
    if (*value != '\0') options.insert(options.end(), {option, value});
  }
  return options;
}

void Type(PlannerWindow& planner, const Buildings& buildings) {
  testing_support::TypeOwnBuildings(planner, buildings.leyLines, buildings.universities,
                                    buildings.libraries);
}

// The command line's lines from the one after `first` up to the one before
// `last` (to the end where last is empty).
std::vector<std::string> LinesBetween(const std::string& text, const std::string& first,
                                      const std::string& last) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  bool after = false;
  for (std::string line; std::getline(in, line);) {
    if (after && line == last) break;
    if (after) lines.push_back(line);
    after = after || line == first;
  }
  return lines;
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& start) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(start)) lines.push_back(line);
  }
  return lines;
}

struct KeepingRow {
  const char* name;
  const char* land;
  const char* lairs;
  Buildings buildings;
  const char* target;
};

QUORVEL_PRINT_ROWS_BY_NAME(KeepingRow)

class BuildNextKeepingAgainstCli : public testing::TestWithParam<KeepingRow> {};

TEST_P(BuildNextKeepingAgainstCli, ShowsTheCommandLinesLinesOfGrowingWithoutRazing) {
  const KeepingRow& row = GetParam();
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText(row.land);
  form.SpinEdit2->setText(row.lairs);
  PlannerWindow& planner = OpenPlanner(form);
  BuildNextPanel& panel = *planner.BuildNext;
  panel.TargetEdit->setText(row.target);
  testing_support::RunPlan(planner, 10000, 10000, 1000);
  // Typed after "Spočítat": the panel follows the fields as they are typed.
  Type(planner, row.buildings);
  ASSERT_TRUE(panel.Step().has_value()) << panel.Reason->text().toStdString();

  std::vector<std::string> arguments{"--acres", row.land,    "--lairs",
                                     row.lairs, "--grow-to", row.target};
  for (const std::string& option : BuildingOptions(row.buildings)) arguments.push_back(option);
  const auto cli = RunProcess(QUORVEL_CLI_PATH, arguments);
  ASSERT_EQ(cli.ExitCode, 0) << cli.Stderr;

  // "Postav navíc :" and its lines, the buildings and then the power.
  const std::vector<std::string> built =
      LinesBetween(cli.Stdout, "Postav navíc :",
                   "Nejlepší mix na " + std::to_string(std::stoi(row.target) / 1000) + "k gubík :");
  ASSERT_EQ(built.size(), panel.Differences.size()) << cli.Stdout;
  const std::vector<quorvel::BuildFigure> figures = quorvel::BuildFigures(*panel.Step());
  for (std::size_t i = 0; i + 1 < figures.size(); ++i) {
    EXPECT_EQ(
        std::string(figures[i].Figure->Name) + " : " + panel.Differences[i]->text().toStdString(),
        built[i]);
  }
  EXPECT_EQ("sílu " + panel.Differences.back()->text().toStdString() + " .", built.back());
  EXPECT_EQ(LinesStartingWith(cli.Stdout, "Tvůj gub má "),
            std::vector<std::string>{panel.Share->text().toStdString()});
  EXPECT_EQ(LinesStartingWith(cli.Stdout, "Zachovat všechny budovy stojí sílu "),
            std::vector<std::string>{panel.KeepingCost->text().toStdString()});
  EXPECT_TRUE(panel.Reason->text().isEmpty()) << panel.Reason->text().toStdString();
}

// The best mix of 50,000 acres grown to 60,000 (nothing to keep beyond it),
// and a gub with more universities than the best has, where keeping costs.
INSTANTIATE_TEST_SUITE_P(
    Gubs, BuildNextKeepingAgainstCli,
    testing::Values(
        KeepingRow{"BestMixOf50kTo60k", "50000", "150", {"12737", "7947", "370"}, "60000"},
        KeepingRow{"ManyUniversities10kTo10500", "10000", "150", {"2000", "2400", "57"}, "10500"}),
    testing_support::NamedAfterRow());

struct BuildPlanRowCase {
  const char* name;
  const char* lairs;
  Buildings buildings;
  std::int32_t from, to, step;
  int exitCode;  // 3 where a step has no mix
};

QUORVEL_PRINT_ROWS_BY_NAME(BuildPlanRowCase)

class BuildPlanAgainstCli : public testing::TestWithParam<BuildPlanRowCase> {};

// The table's cells are the CSV's fields as the window writes them: the
// mix's figures as the planner's table writes a plan's, what a step builds
// with its sign, empty where the CSV is.
void ExpectCellsAreTheCsvsFields(const PlannerWindow& planner, const std::string& csv) {
  std::istringstream lines(csv);
  std::string header;
  std::getline(lines, header);
  const BuildPlanTableModel& table = *planner.BuildPlanModel;
  int row = 0;
  for (std::string line; std::getline(lines, line); ++row) {
    std::vector<std::string> fields;
    std::istringstream cells(line + ",");
    for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
    const bool found = fields.at(13) == "true";
    fields.erase(fields.begin() + 13);  // the found mark is no column
    ASSERT_EQ(static_cast<std::size_t>(table.columnCount()), fields.size());
    for (int column = 0; column < table.columnCount(); ++column) {
      const std::string shown = table.data(table.index(row, column)).toString().toStdString();
      const std::string& field = fields[static_cast<std::size_t>(column)];
      const bool built = column >= 13 && column < table.columnCount() - 1;
      if (!found && column == 1) {
        EXPECT_EQ(shown, "bez výsledku") << row;
      } else if (!found && column != 0 && column != 11) {
        EXPECT_EQ(shown, "") << row << " " << column;
      } else {
        EXPECT_EQ(shown, built ? quorvel::SignedDifference(std::stoll(field)) : field)
            << row << " " << column;
      }
    }
  }
  EXPECT_EQ(row, table.rowCount());
}

TEST_P(BuildPlanAgainstCli, RowsTableAndSavedFileAreTheSweepsCsvWithTheBuildings) {
  const BuildPlanRowCase& row = GetParam();
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->SetValue(row.from);  // the player plans from the gub's land
  form.SpinEdit2->setText(row.lairs);
  PlannerWindow& planner = OpenPlanner(form);
  Type(planner, row.buildings);
  testing_support::RunPlan(planner, row.from, row.to, row.step);
  ASSERT_TRUE(planner.ShowsBuildPlan());
  ASSERT_EQ(planner.Runs().LastEnd(), quorvel::JobState::Finished);

  std::vector<std::string> arguments{
      "--sweep",
      std::to_string(row.from) + ":" + std::to_string(row.to) + ":" + std::to_string(row.step),
      "--lairs", row.lairs};
  for (const std::string& option : BuildingOptions(row.buildings)) arguments.push_back(option);
  const auto cli = RunProcess(QUORVEL_CLI_PATH, arguments);
  ASSERT_EQ(cli.ExitCode, row.exitCode) << cli.Stderr;

  EXPECT_EQ(BuildPlanCsvBytes(planner.BuildPlanRows()).toStdString(), cli.Stdout);
  EXPECT_EQ(planner.Table->model(), planner.BuildPlanModel);
  ExpectCellsAreTheCsvsFields(planner, cli.Stdout);

  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;
  paths.Answer(folder.filePath(QStringLiteral("plan.csv")));
  planner.SaveTableButton->click();
  EXPECT_EQ(testing_support::FileBytes(folder.filePath(QStringLiteral("plan.csv"))), cli.Stdout);
  EXPECT_EQ(paths.suggestedNames,
            std::vector<std::string>{"plan-stavby-" + std::to_string(row.from) + "-gin.csv"});
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

// Steps of 1,000 acres across two of the page's blocks' worth of lands from
// the best mix of 50,000 acres, a gub of many universities grown acre by
// acre, and buildings that leave the houses below zero: every step without
// a mix.
INSTANTIATE_TEST_SUITE_P(
    Plans, BuildPlanAgainstCli,
    testing::Values(
        BuildPlanRowCase{
            "BestMixOf50kBy1000", "150", {"12737", "7947", "370"}, 50000, 60000, 1000, 0},
        BuildPlanRowCase{
            "ManyUniversitiesAcreByAcre", "0", {"2000", "2400", "57"}, 10000, 10040, 1, 0},
        BuildPlanRowCase{"NoHousesLeft", "150", {"5500", "4000", "300"}, 10000, 12000, 1000, 3}),
    testing_support::NamedAfterRow());

// Counts the rules refuse: "Co postavit" says so with the command line's
// line, and "Spočítat" makes no plan.
struct RefusedRow {
  const char* name;
  const char* land;
  Buildings buildings;
  const char* target;  // for the command line's --grow-to; "" for none
};

QUORVEL_PRINT_ROWS_BY_NAME(RefusedRow)

class OwnBuildingsRefusedAsByCli : public testing::TestWithParam<RefusedRow> {};

TEST_P(OwnBuildingsRefusedAsByCli, WithTheCommandLinesLineAndNothingComputed) {
  const RefusedRow& row = GetParam();
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText(row.land);
  form.SpinEdit2->setText("150");
  PlannerWindow& planner = OpenPlanner(form);
  BuildNextPanel& panel = *planner.BuildNext;
  panel.TargetEdit->setText(*row.target != '\0' ? row.target : row.land);
  testing_support::RunPlan(planner, 10000, 11000, 1000);
  const std::vector<quorvel::ResultRow> planned = planner.Rows();
  Type(planner, row.buildings);

  std::vector<std::string> arguments{"--acres", row.land, "--lairs", "150"};
  if (*row.target != '\0') arguments.insert(arguments.end(), {"--grow-to", row.target});
  for (const std::string& option : BuildingOptions(row.buildings)) arguments.push_back(option);
  const auto cli = RunProcess(QUORVEL_CLI_PATH, arguments);
  ASSERT_EQ(cli.ExitCode, 2) << cli.Stdout;
  const std::string prefix = "quorvel-magic-cli: ";
  ASSERT_TRUE(cli.Stderr.starts_with(prefix) && cli.Stderr.ends_with("\n")) << cli.Stderr;
  const std::string line = cli.Stderr.substr(prefix.size(), cli.Stderr.size() - prefix.size() - 1);
  const QString refusal = QString::fromStdString(quorvel::words::OwnBuildingsRefusal(line));

  EXPECT_FALSE(panel.Step().has_value());
  EXPECT_FALSE(panel.Growth().has_value());
  EXPECT_EQ(panel.Reason->text(), refusal);
  EXPECT_EQ(panel.Differences[0]->text(), QStringLiteral("–"));
  EXPECT_TRUE(panel.Share->isHidden());

  // A plan from the player's land refuses the counts alike, unless only the
  // target was refused.
  if (*row.target != '\0') return;
  planner.FromEdit->setText(row.land);
  planner.ComputeButton->click();
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<QString>{refusal});
  EXPECT_FALSE(planner.Runs().UnderWay());
  EXPECT_FALSE(planner.ShowsBuildPlan());
  EXPECT_EQ(planner.Rows(), planned);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, OwnBuildingsRefusedAsByCli,
    testing::Values(RefusedRow{"OneOfThree", "10000", {"2500", "", ""}, ""},
                    RefusedRow{"TwoOfThree", "10000", {"", "1574", "57"}, ""},
                    RefusedRow{"Negative", "10000", {"2500", "-1", "57"}, ""},
                    RefusedRow{"NoWholeNumber", "10000", {"2500", "1574", "5,7"}, ""},
                    RefusedRow{"BeyondTheLandWithTheLairs", "10000", {"6000", "3800", "100"}, ""},
                    RefusedRow{
                        "ATargetBelowTheGubsLand", "50000", {"12737", "7947", "370"}, "40000"}),
    testing_support::NamedAfterRow());

}  // namespace
