// The web page's module at its door, compiled for this machine: every bad
// value of a setting is refused as the command line refuses it, with the
// same line, and every hostile value a script may hand over (NaN, infinity,
// numbers beyond 32 bits, texts, objects, a target outside the lands, more
// lands than a plan holds) is refused with an error naming what it refused,
// never answered with figures.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "row_names.h"
#include "run_process.h"
#include "web/module/page_questions.h"

namespace quorvel {
namespace {

using testing_support::ProcessResult;
using testing_support::RunProcess;
using web::GivenValue;

nlohmann::json Parsed(const std::string& answer) { return nlohmann::json::parse(answer); }

GivenValue Settings(const nlohmann::json& settings) { return GivenValue::OfText(settings.dump()); }

const GivenValue kGoodSettings = Settings({{"acres", 10000}});

struct BadValue {
  const char* name;
  const char* key;
  const char* text;
};

QUORVEL_PRINT_ROWS_BY_NAME(BadValue)

class RefusedAlike : public testing::TestWithParam<BadValue> {};

// The module's line is the command line's without the program's name.
TEST_P(RefusedAlike, ByTheCommandLineAndByTheModuleWithTheSameLine) {
  const std::string key = GetParam().key;
  std::vector<std::string> arguments{"--" + key, GetParam().text};
  if (key != "acres") arguments.insert(arguments.begin(), {"--acres", "10000"});
  const ProcessResult cli = RunProcess(QUORVEL_CLI_PATH, arguments);
  ASSERT_EQ(cli.ExitCode, 2) << cli.Stdout;
  const std::string prefix = "quorvel-magic-cli: ";
  ASSERT_TRUE(cli.Stderr.starts_with(prefix)) << cli.Stderr;

  const nlohmann::json answer = Parsed(web::RunAnswer(Settings({{key, GetParam().text}})));
  EXPECT_EQ(answer.at("setting"), key);
  EXPECT_EQ(answer.at("error").get<std::string>() + "\n", cli.Stderr.substr(prefix.size()));
  EXPECT_FALSE(answer.contains("power"));
}

INSTANTIATE_TEST_SUITE_P(
    EverySetting, RefusedAlike,
    testing::Values(
        BadValue{"LandBelowTheSmallest", "acres", "9999"},
        BadValue{"LandAboveTheLargest", "acres", "500001"},
        BadValue{"LandBeyondAnyNumber", "acres", "99999999999999999999"},
        BadValue{"LandInWords", "acres", "fifty"}, BadValue{"LandWithAnExponent", "acres", "1e5"},
        BadValue{"LandAFraction", "acres", "10000.5"},
        BadValue{"LandWithABlank", "acres", " 10000"}, BadValue{"LandEmpty", "acres", ""},
        BadValue{"LandNaN", "acres", "NaN"}, BadValue{"LandInfinity", "acres", "Infinity"},
        BadValue{"LairsNegative", "lairs", "-1"}, BadValue{"LairsTooMany", "lairs", "1001"},
        BadValue{"LairsInWords", "lairs", "many"}, BadValue{"RaceUnknown", "race", "elf"},
        BadValue{"RaceEmpty", "race", ""}, BadValue{"FacilityUnknown", "without", "most"},
        BadValue{"FacilityListWithATrailingComma", "without", "kanaly,"},
        BadValue{"FacilitiesEmpty", "without", ""}, BadValue{"ResearchInCzech", "research", "ano"},
        BadValue{"ResearchEmpty", "research", ""},
        BadValue{"PresetHousesNegative", "preset-houses", "-1"},
        BadValue{"PresetHousesBeyond32Bits", "preset-houses", "2147483648"},
        BadValue{"PresetEconomicWithAComma", "preset-economic", "1,5"},
        BadValue{"NonMagePeopleNegative", "non-mage-people", "-1"},
        BadValue{"NonMagePeopleBelow32Bits", "non-mage-people", "-2147483649"}),
    ::testing_support::NamedAfterRow());

TEST(RefusedAlike, ATargetOutsideTheLandsWithTheCommandLinesLine) {
  const ProcessResult cli =
      RunProcess(QUORVEL_CLI_PATH, {"--acres", "10000", "--grow-to", "500001"});
  ASSERT_EQ(cli.ExitCode, 2);
  const nlohmann::json answer =
      Parsed(web::GrowToAnswer(kGoodSettings, GivenValue::OfNumber(500001)));
  EXPECT_EQ("quorvel-magic-cli: " + answer.at("error").get<std::string>() + "\n", cli.Stderr);
}

struct HostileCall {
  const char* name;
  std::function<std::string()> ask;
  const char* refused;  // the key the error names
};

QUORVEL_PRINT_ROWS_BY_NAME(HostileCall)

class HostileCalls : public testing::TestWithParam<HostileCall> {};

TEST_P(HostileCalls, AreRefusedWithAnErrorNamingWhatWasRefused) {
  const nlohmann::json answer = Parsed(GetParam().ask());
  EXPECT_EQ(answer.at("setting"), GetParam().refused) << answer.dump();
  EXPECT_FALSE(answer.at("error").get<std::string>().empty());
  EXPECT_EQ(answer.size(), 2u) << answer.dump();
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kBeyond32Bits = 4294977296.0;  // 2^32 + 10000, 10000 once cut to 32 bits

std::function<std::string()> RunWith(const nlohmann::json& settings) {
  return [settings] { return web::RunAnswer(Settings(settings)); };
}
std::function<std::string()> GrowTo(GivenValue to) {
  return [to] { return web::GrowToAnswer(kGoodSettings, to); };
}
std::function<std::string()> Plan(GivenValue first, GivenValue step, GivenValue count) {
  return [=] { return web::PlanRowsAnswer(kGoodSettings, first, step, count); };
}
GivenValue Number(double number) { return GivenValue::OfNumber(number); }

INSTANTIATE_TEST_SUITE_P(
    Calls, HostileCalls,
    testing::Values(
        // What JSON.stringify makes of NaN and infinity: null.
        HostileCall{"LairsNaN", RunWith({{"lairs", nullptr}}), "lairs"},
        HostileCall{"LandBeyond32Bits", RunWith({{"acres", kBeyond32Bits}}), "acres"},
        HostileCall{"LandHuge", RunWith({{"acres", 1e308}}), "acres"},
        HostileCall{"LandAnObject", RunWith({{"acres", nlohmann::json::object()}}), "acres"},
        HostileCall{"LandATrue", RunWith({{"acres", true}}), "acres"},
        HostileCall{"RaceANumber", RunWith({{"race", 3}}), "race"},
        HostileCall{"UnknownSetting", RunWith({{"colour", "blue"}}), "colour"},
        HostileCall{"SettingsNoText", [] { return web::RunAnswer(GivenValue::OfType("object")); },
                    "settings"},
        HostileCall{"SettingsANumber", [] { return web::RunAnswer(Number(kNaN)); }, "settings"},
        HostileCall{"SettingsNoJson", [] { return web::RunAnswer(GivenValue::OfText("{")); },
                    "settings"},
        HostileCall{"TargetNaN", GrowTo(Number(kNaN)), "grow-to"},
        HostileCall{"TargetInfinity", GrowTo(Number(kInfinity)), "grow-to"},
        HostileCall{"TargetBeyond32Bits", GrowTo(Number(kBeyond32Bits)), "grow-to"},
        HostileCall{"TargetHuge", GrowTo(Number(1e308)), "grow-to"},
        HostileCall{"TargetAFraction", GrowTo(Number(60000.5)), "grow-to"},
        HostileCall{"TargetAboveTheLargestLand", GrowTo(Number(500001)), "grow-to"},
        HostileCall{"TargetBelowTheSmallestLand", GrowTo(Number(9999)), "grow-to"},
        HostileCall{"TargetInWords", GrowTo(GivenValue::OfText("sixty")), "grow-to"},
        HostileCall{"TargetAnObject", GrowTo(GivenValue::OfType("object")), "grow-to"},
        HostileCall{"TargetUndefined", GrowTo(GivenValue::OfType("undefined")), "grow-to"},
        HostileCall{"PlanOfTheMostLands", Plan(Number(10000), Number(1000), Number(2147483647)),
                    "sweep-count"},
        HostileCall{"PlanOneLandBeyondTheLast", Plan(Number(499000), Number(1000), Number(3)),
                    "sweep-count"},
        HostileCall{"PlanOfNoLand", Plan(Number(10000), Number(1000), Number(0)), "sweep-count"},
        HostileCall{"PlanFromNaN", Plan(Number(kNaN), Number(1000), Number(1)), "sweep-from"},
        HostileCall{"PlanFromBeyond32Bits", Plan(Number(kBeyond32Bits), Number(1), Number(1)),
                    "sweep-from"},
        HostileCall{"PlanByNothing", Plan(Number(10000), Number(0), Number(1)), "sweep-step"},
        HostileCall{"PlanByAnObject", Plan(Number(10000), GivenValue::OfType("object"), Number(1)),
                    "sweep-step"}),
    ::testing_support::NamedAfterRow());

TEST(PageQuestions, ARunGivesTheCommandLinesFiguresAndWhatThePanelShows) {
  const ProcessResult cli = RunProcess(QUORVEL_CLI_PATH, {"--acres", "10000", "--json"});
  ASSERT_EQ(cli.ExitCode, 0);
  nlohmann::json answer = Parsed(web::RunAnswer(kGoodSettings));
  EXPECT_EQ(answer.at("panel"),
            nlohmann::json({{"ley_lines", 2500}, {"labs", 17}, {"ratio", "36,917"}}));
  answer.erase("panel");
  EXPECT_EQ(answer, Parsed(cli.Stdout));
}

TEST(PageQuestions, APlanOfTheLastLandsGivesTheirRows) {
  const nlohmann::json answer =
      Parsed(web::PlanRowsAnswer(kGoodSettings, Number(499000), Number(1000), Number(2)));
  const std::string csv = answer.at("csv");
  EXPECT_TRUE(csv.starts_with("499000,")) << csv;
  EXPECT_NE(csv.find("\n500000,"), std::string::npos) << csv;
}

TEST(PageQuestions, ALinkOpensWithTheSettingsUsedAndItsCorrections) {
  const nlohmann::json answer =
      Parsed(web::ReadLinkAnswer(GivenValue::OfText("#acres=abc&without=&colour=blue")));
  EXPECT_EQ(answer.at("settings").at("acres"), 50000);
  EXPECT_EQ(answer.at("fragment"), "#acres=50000&lairs=150&race=gin&research=no");
  EXPECT_EQ(answer.at("sweep"), nullptr);
  EXPECT_EQ(answer.at("range"), nlohmann::json({{"from", 50000}, {"to", 75000}, {"step", 1000}}));
  std::vector<std::string> why;
  for (const nlohmann::json& correction : answer.at("corrections"))
    why.push_back(correction.at("why"));
  EXPECT_EQ(why, (std::vector<std::string>{"not-whole", "empty", "unknown-key"}));
}

TEST(PageQuestions, ALinkWrittenFromWhatItReadReadsTheSame) {
  const std::string fragment =
      "#acres=60000&lairs=10&race=efl&without=norak&research=yes&non-mage-people=5&sweep="
      "10000:20000:500&grow-to=90000";
  const nlohmann::json read = Parsed(web::ReadLinkAnswer(GivenValue::OfText(fragment)));
  const nlohmann::json link = {{"settings", read.at("settings")},
                               {"sweep", read.at("sweep")},
                               {"growTo", read.at("growTo")}};
  EXPECT_EQ(Parsed(web::WriteLinkAnswer(GivenValue::OfText(link.dump()))).at("fragment"), fragment);
}

TEST(PageQuestions, TheSettingsALinkGaveRunAsTheyAre) {
  const nlohmann::json read =
      Parsed(web::ReadLinkAnswer(GivenValue::OfText("#acres=10000&race=obr&without=kanaly")));
  const nlohmann::json run = Parsed(web::RunAnswer(Settings(read.at("settings"))));
  EXPECT_EQ(run.at("found"), true) << run.dump();
  EXPECT_EQ(read.at("settings").at("without"), nlohmann::json::array({"kanaly"}));
}

TEST(PageQuestions, ATypedLandReadsAsTheWindowsFieldReadsIt) {
  const auto land = [](const char* typed) {
    return Parsed(web::ReadLandFieldAnswer(GivenValue::OfText(typed))).at("value");
  };
  EXPECT_EQ(land("123456"), 123456);
  EXPECT_EQ(land("abc"), 10000);
  EXPECT_EQ(land("999999"), 500000);
}

}  // namespace
}  // namespace quorvel
