// The gub's own buildings on the command line, run as a player's script
// runs it: how good the mix is, what to build without razing it, and the
// build plan, as text, JSON and CSV, with their exit codes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/build_plan_rows.h"
#include "optimiser/candidate_evaluator.h"
#include "optimiser/gub_settings.h"
#include "row_names.h"
#include "run_process.h"
#include "services/build_plan.h"
#include "services/mix_evaluation.h"
#include "settings/option_form.h"
#include "vocabulary/result_figures.h"

namespace quorvel {
namespace {

using testing_support::ProcessResult;
using testing_support::RunProcess;

// Each test here runs the built program as a process of its own, so the exit code, standard output
// and standard error it compares are the ones a script would get.
ProcessResult OwnGubCli(const std::vector<std::string>& arguments) {
  return RunProcess(QUORVEL_CLI_PATH, arguments);
}

// The command line of the settings, the gub's buildings among them.
std::vector<std::string> ArgumentsOf(const GubSettings& gub) {
  // The key and the value become two separate arguments: key acres with value 10000 gives --acres
  // and then 10000. CliOwnMix sends its whole gub this way and hands the same gub to the model, so
  // a setting lost on the way shows up as a difference between the two.
  std::vector<std::string> arguments;
  for (const settings::OptionValue& option : settings::OptionForm(gub)) {
    arguments.push_back("--" + std::string(option.Key));
    arguments.push_back(option.Value);
  }
  return arguments;
}

// A gub on the given land that keeps GubSettings' own defaults for everything not set here. The
// mix is written as ley lines, universities, libraries, and the true beside it marks the buildings
// as given, which tells a gub with zeros from one whose player said nothing.
GubSettings WithBuildings(std::int32_t acres, Race race, const BuildingMix& mix) {
  GubSettings gub;
  gub.Acres = acres;
  gub.Race = race;
  gub.Own = {true, mix};
  return gub;
}

// One gub serves both sides of the comparison: it is written out as arguments for the program and
// evaluated directly by the model.
struct OwnMixRow {
  const char* name;
  GubSettings gub;
};

// Without a printer of its own a row would be shown by GoogleTest as the raw bytes of the struct.
QUORVEL_PRINT_ROWS_BY_NAME(OwnMixRow)

class CliOwnMix : public testing::TestWithParam<OwnMixRow> {};

// Field by field the evaluation of one candidate, as the model states it
// (the scientists counted one at a time), with the towers and labs of its
// mages and scientists.
TEST_P(CliOwnMix, GivesTheModelsEvaluationOfTheMixFieldByField) {
  const GubSettings& gub = GetParam().gub;
  std::vector<std::string> arguments = ArgumentsOf(gub);
  arguments.push_back("--json");
  const ProcessResult run = OwnGubCli(arguments);
  // Checked before parsing, so that a failed run shows what it wrote to standard error and not a
  // JSON parse error.
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  const nlohmann::json own = nlohmann::json::parse(run.Stdout).at("own");
  // ForRun turns the player's settings into the optimiser's, and CandidateSettingsOf narrows those
  // to what the evaluation of a single mix takes. No search runs on this side: the mix is the one
  // given.
  const Evaluation e = EvaluateCandidate(CandidateSettingsOf(ForRun(gub)), gub.Own.Mix,
                                         ScientistsCountMethod::Literal);
  EXPECT_EQ(own.at("acres"), gub.Acres);
  EXPECT_EQ(own.at("power"), e.Power);
  EXPECT_EQ(own.at("mages"), e.Mages);
  EXPECT_EQ(own.at("scientists"), e.ScientistsNeeded);
  EXPECT_EQ(own.at("ley_lines"), gub.Own.Mix.LeyLines);
  EXPECT_EQ(own.at("universities"), gub.Own.Mix.Universities);
  EXPECT_EQ(own.at("libraries"), gub.Own.Mix.Libraries);
  EXPECT_EQ(own.at("houses"), e.Houses);
  EXPECT_EQ(own.at("towers"), TowersFormula(e.Mages));
  EXPECT_EQ(own.at("labs"), LabsFormula(e.ScientistsNeeded));
  EXPECT_EQ(own.at("fixed_buildings"), gub.DragonLairs);
  EXPECT_EQ(own.at("thousands"), ThousandsOfAcres(gub.Acres));
  EXPECT_EQ(own.at("ratio"), RatioText(e.Power, gub.Acres, "."));
  EXPECT_EQ(own.at("found"), true);
  // The checks above cover fourteen keys, so a key added to the object fails here until it has a
  // check of its own.
  EXPECT_EQ(own.size(), 14u);
}

// The mixes run from 8,200 of 10,000 acres taken, lairs included, down to 1,520 buildings on
// 120,000 acres, with one that has no libraries. Each has to leave the mages some power, because
// the test expects exit code 0 and found true.
INSTANTIATE_TEST_SUITE_P(
    Mixes, CliOwnMix,
    testing::Values(
        OwnMixRow{"Gin10kWorked", WithBuildings(10000, Race::Gin, {2500, 1600, 100})},
        OwnMixRow{"Broucek10kManyLeyLines", WithBuildings(10000, Race::Broucek, {6000, 2000, 50})},
        OwnMixRow{"Obr50kNoLibraries", WithBuildings(50000, Race::Obr, {14000, 8000, 0})},
        OwnMixRow{"Efl120kFewBuildings", WithBuildings(120000, Race::Efl, {1000, 500, 20})}),
    ::testing_support::NamedAfterRow());

TEST(CliOwnGub, SaysHowGoodTheMixIsInTheResultPanelsWords) {
  const ProcessResult run = OwnGubCli(
      {"--acres", "10000", "--ley-lines", "2500", "--universities", "1600", "--libraries", "100"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  // The whole text is compared, so the order of the lines counts too. Changes are the best mix
  // minus the gub's own: 1574 - 1600 gives -26 universities and 369175 - 368967 gives +208 power.
  // The ratio is cut, not rounded: 368967 / 10000 is 36.8967 and prints as 36.896. The share is
  // 368967 / 369175, or 99.9 %.
  EXPECT_EQ(run.Stdout,
            "Tvůj gub :\n"
            "Mágové : 63058\n"
            "Vědci : 1996\n"
            "Siločáry : 2500\n"
            "Univerzity : 1600\n"
            "Domky : 5009\n"
            "Knihovny : 100\n"
            "Magický Věže : 626\n"
            "Laboratoře : 15\n"
            "Dračí Doupata : 150\n"
            "sílu 368967 .\n"
            "Tato síla odpovídá poměru nazbrojení 1:36.896 .\n"
            "Nejlepší mix :\n"
            "Mágové : 63269\n"
            "Vědci : 2181\n"
            "Siločáry : 2500\n"
            "Univerzity : 1574\n"
            "Domky : 5075\n"
            "Knihovny : 57\n"
            "Magický Věže : 628\n"
            "Laboratoře : 17\n"
            "Dračí Doupata : 150\n"
            "sílu 369175 .\n"
            "Tato síla odpovídá poměru nazbrojení 1:36.917 .\n"
            "Tvůj gub má 99.9 % síly nejlepšího mixu .\n"
            "Změny k nejlepšímu mixu :\n"
            "Siločáry : 0\n"
            "Univerzity : -26\n"
            "Domky : +66\n"
            "Knihovny : -43\n"
            "Magický Věže : +2\n"
            "Laboratoře : +2\n"
            "sílu +208 .\n");
}

// The three counts are those of the best mix at 50,000 acres, so both objects must agree in every
// field, the derived houses, towers and labs included.
TEST(CliOwnGub, GivesTheBestMixsOwnCountsAHundredPercentAndNothingToChange) {
  const ProcessResult run = OwnGubCli({"--acres", "50000", "--ley-lines", "12737", "--universities",
                                       "7947", "--libraries", "370", "--json"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  const nlohmann::json json = nlohmann::json::parse(run.Stdout);
  EXPECT_EQ(json.at("own"), json.at("best"));
  EXPECT_EQ(json.at("own").at("power"), 1875716);
  EXPECT_EQ(json.at("share_percent"), "100.0");
  for (const auto& [key, change] : json.at("change").items()) EXPECT_EQ(change, 0) << key;
  // The loop above would also pass on an empty object. Seven entries match the seven change lines
  // of the text output: six kinds of building and the power.
  EXPECT_EQ(json.at("change").size(), 7u);
  // The kept mix belongs to a growth step, and this command line has no --grow-to.
  EXPECT_FALSE(json.contains("kept"));
}

// 5,500 ley lines, 4,000 universities and 300 libraries fit in 10,000 acres
// with the lairs, but leave no land for the houses.
TEST(CliOwnGub, EndsWithNoResultForAMixThatGivesTheMagesNoPower) {
  // With the default 150 lairs these take 9,950 acres. That is within the land, so the command
  // line accepts them, and it is the evaluation that finds no result.
  const std::vector<std::string> crowded{"--acres",        "10000", "--ley-lines", "5500",
                                         "--universities", "4000",  "--libraries", "300"};
  const ProcessResult text = OwnGubCli(crowded);
  EXPECT_EQ(text.ExitCode, 3);
  EXPECT_EQ(text.Stdout, "");
  EXPECT_EQ(text.Stderr,
            "quorvel-magic-cli: no result for the buildings given at 10000 acres: with these "
            "settings they leave the houses or the mages below zero, or the mages without "
            "power\n");
  // The same buildings again as JSON: the exit code stays 3, but the object is printed all the
  // same, so a script can read from found which part has no result.
  std::vector<std::string> json = crowded;
  json.push_back("--json");
  const ProcessResult object = OwnGubCli(json);
  EXPECT_EQ(object.ExitCode, 3);
  const nlohmann::json printed = nlohmann::json::parse(object.Stdout);
  EXPECT_EQ(printed.at("own").at("found"), false);
  EXPECT_EQ(printed.at("own").at("power"), 0);
  // The best mix does not depend on the buildings given, so it is found even when the gub's own
  // mix has no power. Share and change are null because there is no result of the gub's own to
  // compare it with.
  EXPECT_EQ(printed.at("best").at("found"), true);
  EXPECT_TRUE(printed.at("share_percent").is_null());
  EXPECT_TRUE(printed.at("change").is_null());
}

TEST(CliOwnGub, GrowsWithoutRazingAndSaysWhatKeepingCosts) {
  const ProcessResult run =
      OwnGubCli({"--acres", "10000", "--ley-lines", "2000", "--universities", "2400", "--libraries",
                 "57", "--grow-to", "10500", "--json"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  const nlohmann::json json = nlohmann::json::parse(run.Stdout);
  const nlohmann::json& own = json.at("own");
  const nlohmann::json& kept = json.at("kept");
  const nlohmann::json& best = json.at("target_best");
  EXPECT_EQ(kept.at("acres"), 10500);
  // Not razing means that no count may fall, the houses included, though they are worked out and
  // not given. What to build is then the plain difference between the kept mix and the present
  // one, never below zero.
  for (const char* building : {"ley_lines", "universities", "libraries", "houses"}) {
    EXPECT_GE(kept.at(building), own.at(building)) << building;
    EXPECT_EQ(json.at("build").at(building),
              kept.at(building).get<int>() - own.at(building).get<int>())
        << building;
  }
  EXPECT_EQ(json.at("build").at("power"), kept.at("power").get<int>() - own.at("power").get<int>());
  // 2,400 universities are more than the best mix at 10,500 acres has:
  // keeping them costs power.
  EXPECT_LT(kept.at("power"), best.at("power"));
  // The cost is the power of the free best mix at the target minus that of the best mix that keeps
  // the buildings, so it is positive when keeping them hurts.
  EXPECT_EQ(json.at("keeping_cost"), best.at("power").get<int>() - kept.at("power").get<int>());

  // The same step as text. The cost is taken from the JSON run above, so the two outputs have to
  // agree on the number.
  const ProcessResult text = OwnGubCli({"--acres", "10000", "--ley-lines", "2000", "--universities",
                                        "2400", "--libraries", "57", "--grow-to", "10500"});
  ASSERT_EQ(text.ExitCode, 0) << text.Stderr;
  // The literals are wrapped in std::string because the elements of a braced list in a range-for
  // must share one type, and the last one is already a std::string. The land reads 10k for 10,500
  // acres, as thousands are cut and not rounded.
  for (const std::string& line :
       {std::string("Na 10k gubík bez bourání :\n"), std::string("Postav navíc :\n"),
        std::string("Nejlepší mix na 10k gubík :\n"),
        "Zachovat všechny budovy stojí sílu " + json.at("keeping_cost").dump() + " .\n"}) {
    EXPECT_NE(text.Stdout.find(line), std::string::npos) << line << text.Stdout;
  }
}

// The build plan's CSV is the plan's own rows, byte for byte what a window
// that saves the plan writes.
TEST(CliOwnGub, SweepsABuildPlanAsTheTableAWindowSaves) {
  // The gub stands on the sweep's first land, 10,000 acres, so the plan made here starts from the
  // same place as the program's.
  const GubSettings gub = WithBuildings(10000, Race::Lid, {2400, 1500, 40});
  std::vector<std::string> arguments{"--sweep", "10000:12000:500"};
  for (const char* option :
       {"--race", "lid", "--ley-lines", "2400", "--universities", "1500", "--libraries", "40"}) {
    arguments.push_back(option);
  }
  const ProcessResult run = OwnGubCli(arguments);
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  // Both ends of the range count: 10000 to 12000 by 500 makes five steps.
  const std::vector<BuildPlanStep> plan =
      MakeBuildPlan(ForRun(gub), gub.Own.Mix, LandRange{10000, 12000, 500});
  EXPECT_EQ(run.Stdout, BuildPlanCsv(plan));
  // The header is spelled out because the comparison above takes both sides from BuildPlanCsv's
  // format and would follow a renamed or moved column without failing.
  EXPECT_TRUE(run.Stdout.starts_with(
      "acres,power,mages,scientists,ley_lines,universities,libraries,houses,towers,labs,"
      "fixed_buildings,thousands,ratio,found,build_ley_lines,build_universities,"
      "build_libraries,build_houses,build_towers,build_labs,build_power,keeping_cost\n"
      "10000,"));

  arguments.push_back("--json");
  const ProcessResult json = OwnGubCli(arguments);
  ASSERT_EQ(json.ExitCode, 0) << json.Stderr;
  // In JSON a sweep prints one object a line, so each line is parsed by itself and the text as a
  // whole is not one JSON document.
  std::vector<nlohmann::json> lines;
  for (std::size_t start = 0; start < json.Stdout.size();) {
    const std::size_t end = json.Stdout.find('\n', start);
    lines.push_back(nlohmann::json::parse(json.Stdout.substr(start, end - start)));
    start = end + 1;
  }
  // Stops the test on a different number of rows, as the loop indexes the plan by the line's
  // number.
  ASSERT_EQ(lines.size(), plan.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].at("power"), plan[i].Mix.Result.BestPower) << i;
    EXPECT_EQ(lines[i].at("keeping_cost"), *plan[i].KeepingCost) << i;
    // Build is optional, so it is checked before the lines below look into it.
    ASSERT_TRUE(plan[i].Build.has_value()) << i;
    EXPECT_EQ(lines[i].at("build").at("ley_lines"),
              plan[i].Build->To.LeyLines() - plan[i].Build->From.LeyLines())
        << i;
  }
}

TEST(CliOwnGub, KeepsEveryRowOfAPlanWithoutAMixAndExitsWith3) {
  // The crowded buildings take 9,950 acres with the lairs, and even the 250 acres left at 10,200
  // are too few for a mix that keeps them.
  const ProcessResult run = OwnGubCli({"--sweep", "10000:10200:100", "--ley-lines", "5500",
                                       "--universities", "4000", "--libraries", "300"});
  EXPECT_EQ(run.ExitCode, 3);
  // The text after the first newline is the table without its header. A row without a mix still
  // has all 22 columns: its land, zeros, the thousands (10 for 10,200 acres too) and found false,
  // then eight empty fields for the build and the keeping cost, which are unknown here and not
  // zero.
  EXPECT_EQ(run.Stdout.substr(run.Stdout.find('\n') + 1),
            "10000,0,0,0,0,0,0,0,0,0,0,10,0,false,,,,,,,,\n"
            "10100,0,0,0,0,0,0,0,0,0,0,10,0,false,,,,,,,,\n"
            "10200,0,0,0,0,0,0,0,0,0,0,10,0,false,,,,,,,,\n");
  EXPECT_EQ(run.Stderr,
            "quorvel-magic-cli: no result at 3 of 3 steps of the build plan (10000, 10100, "
            "10200): the buildings given, or no mix that keeps them, give the mages no power "
            "with these settings; their rows have found false\n");
}

}  // namespace
}  // namespace quorvel
