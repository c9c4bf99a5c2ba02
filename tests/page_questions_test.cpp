// The web page's module at its door, its plain C++ compiled for this
// machine: every bad value of a setting is refused as the command line
// refuses it, with the same line, and every hostile value a script may hand
// over (NaN, infinity, numbers beyond 32 bits, texts, objects, a target
// outside the lands, more lands than a plan holds, a build plan's step
// before that is none) is refused naming what it refused, never taken for
// some other value; a build plan made a block at a time is the command
// line's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "formats/build_plan_rows.h"
#include "row_names.h"
#include "run_process.h"
#include "services/comparison.h"
#include "settings/option_form.h"
#include "settings/query_text.h"
#include "settings/setting_rules.h"
#include "web/module/page_questions.h"

namespace quorvel {
namespace {

using settings::SettingRefused;
using testing_support::ProcessResult;
using testing_support::RunProcess;
using web::GivenValue;

GivenValue Text(const std::string& text) { return GivenValue::OfText(text); }
GivenValue Number(double number) { return GivenValue::OfNumber(number); }

// One setting given a bad text. The key is the option's name without its dashes, so the same row
// can make both "--acres 9999" for the command line and "acres=9999" for the module.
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
  // The command line gets a good land beside the bad setting, so that the refusal is about the key
  // under test. A row about the land itself goes without it, or the land would be given twice. The
  // module's query below carries the bad setting alone.
  if (key != "acres") arguments.insert(arguments.begin(), {"--acres", "10000"});
  const ProcessResult cli = RunProcess(QUORVEL_CLI_PATH, arguments);
  // Both checks before the try are asserts: the comparison further down means nothing unless the
  // program really refused, and cutting the prefix off a shorter text would throw from substr.
  ASSERT_EQ(cli.ExitCode, 2) << cli.Stdout;
  const std::string prefix = "quorvel-magic-cli: ";
  ASSERT_TRUE(cli.Stderr.starts_with(prefix)) << cli.Stderr;

  // A try block and not EXPECT_THROW, since the key and the message are both read from what was
  // thrown. An exception of another type isn't caught here and fails the test.
  try {
    // The text is encoded because the rows hold blanks and commas, as in "10 000" and "1,5": the
    // module has to judge the value as typed, not what the query's own syntax would make of it.
    web::SettingsOf(Text(key + "=" + settings::QueryEncoded(GetParam().text)));
    ADD_FAILURE() << "the module took it";
  } catch (const SettingRefused& e) {
    EXPECT_EQ(e.Key(), key);
    // The module's message has no line end, the program's has one, so it is added before
    // comparing. As the whole of the rest of stderr is compared, a second line from the program
    // would fail the test too.
    EXPECT_EQ(e.what() + std::string("\n"), cli.Stderr.substr(prefix.size()));
  }
}

// Numeric rows sit right beside a limit where there is one: 9999 and 500001 about the lands, -1
// and 1001 about the lairs, 2147483648 and -2147483649 one past either end of 32 bits. "1e5" would
// be 100000, a land within the limits, so that row is about how a number may be written and not
// about its size.
INSTANTIATE_TEST_SUITE_P(
    EverySetting, RefusedAlike,
    testing::Values(
        BadValue{"LandBelowTheSmallest", "acres", "9999"},
        BadValue{"LandAboveTheLargest", "acres", "500001"},
        BadValue{"LandBeyondAnyNumber", "acres", "99999999999999999999"},
        BadValue{"LandInWords", "acres", "fifty"}, BadValue{"LandWithAnExponent", "acres", "1e5"},
        BadValue{"LandAFraction", "acres", "10000.5"},
        BadValue{"LandWithABlankWithin", "acres", "10 000"}, BadValue{"LandEmpty", "acres", ""},
        BadValue{"LandNaN", "acres", "NaN"}, BadValue{"LandInfinity", "acres", "Infinity"},
        BadValue{"LairsNegative", "lairs", "-1"}, BadValue{"LairsTooMany", "lairs", "1001"},
        BadValue{"LairsInWords", "lairs", "many"}, BadValue{"RaceUnknown", "race", "elf"},
        BadValue{"RaceEmpty", "race", ""}, BadValue{"FacilityUnknown", "without", "most"},
        BadValue{"FacilityListWithATrailingComma", "without", "kanaly,"},
        BadValue{"ResearchInCzech", "research", "ano"}, BadValue{"ResearchEmpty", "research", ""},
        BadValue{"PresetHousesNegative", "preset-houses", "-1"},
        BadValue{"PresetHousesBeyond32Bits", "preset-houses", "2147483648"},
        BadValue{"PresetEconomicWithAComma", "preset-economic", "1,5"},
        BadValue{"NonMagePeopleNegative", "non-mage-people", "-1"},
        BadValue{"NonMagePeopleBelow32Bits", "non-mage-people", "-2147483649"}),
    ::testing_support::NamedAfterRow());

// An empty list of missing facilities is none missing, as a comparison's
// row that builds every facility names it ("without="): taken alike.
TEST(TakenAlike, AnEmptyFacilityListIsNoneMissing) {
  // The option and its empty value are one argument, "--without=". The second run leaves the
  // option out altogether, and equal JSON shows that the empty list changed nothing in the answer.
  const ProcessResult cli =
      RunProcess(QUORVEL_CLI_PATH, {"--acres", "10000", "--race", "obr", "--without=", "--json"});
  ASSERT_EQ(cli.ExitCode, 0) << cli.Stderr;
  const ProcessResult none =
      RunProcess(QUORVEL_CLI_PATH, {"--acres", "10000", "--race", "obr", "--json"});
  EXPECT_EQ(cli.Stdout, none.Stdout);
  const GubSettings settings = web::SettingsOf(Text("acres=10000&race=obr&without="));
  // A default Facilities stands for none missing, so a module that took the empty name for an
  // unknown facility, or for a missing one, would fail here.
  EXPECT_EQ(settings.Facilities, Facilities{});
}

// The gub's own buildings at the module's door: a value out of its limits,
// one or two of the three, with preset buildings, more than the land.
struct BadBuildings {
  const char* name;
  // The settings are kept as pairs in their order, because one row has to give several at once and
  // both the arguments and the query are made from this list.
  std::vector<std::pair<std::string, std::string>> settings;
  // The one setting the refusal has to name, out of the several given.
  const char* key;
};

QUORVEL_PRINT_ROWS_BY_NAME(BadBuildings)

class OwnBuildingsRefusedAtTheDoor : public testing::TestWithParam<BadBuildings> {};

TEST_P(OwnBuildingsRefusedAtTheDoor, ByTheCommandLineAndByTheModuleWithTheSameLine) {
  std::vector<std::string> arguments;
  std::string query;
  for (const auto& [key, value] : GetParam().settings) {
    arguments.insert(arguments.end(), {"--" + key, value});
    if (!query.empty()) query += '&';
    // Values go into the query as they stand, without encoding. That works for the digits and
    // minus signs of these rows; a value with a blank, '&' or '%' would have to go through
    // QueryEncoded as in the test above.
    query.append(key).append("=").append(value);
  }
  const ProcessResult cli = RunProcess(QUORVEL_CLI_PATH, arguments);
  ASSERT_EQ(cli.ExitCode, 2) << cli.Stdout;
  const std::string prefix = "quorvel-magic-cli: ";
  ASSERT_TRUE(cli.Stderr.starts_with(prefix)) << cli.Stderr;
  try {
    web::SettingsOf(Text(query));
    ADD_FAILURE() << "the module took it";
  } catch (const SettingRefused& e) {
    EXPECT_EQ(e.Key(), GetParam().key);
    EXPECT_EQ(e.what() + std::string("\n"), cli.Stderr.substr(prefix.size()));
  }
}

// The key expected is the setting at fault where one value is bad: "Negative" names universities
// although ley-lines comes first. Where the combination is bad, it is the first of the gub's own
// buildings that was given, so "WithPresets" names ley-lines and not preset-houses. In
// "BeyondTheLand" the three add up to 6000 + 4000 + 1 = 10001 on 10000 acres, one too many.
INSTANTIATE_TEST_SUITE_P(
    TheGubsBuildings, OwnBuildingsRefusedAtTheDoor,
    testing::Values(
        BadBuildings{"Negative",
                     {{"acres", "10000"},
                      {"ley-lines", "2500"},
                      {"universities", "-1"},
                      {"libraries", "57"}},
                     "universities"},
        BadBuildings{"OneOfThree", {{"acres", "10000"}, {"ley-lines", "2500"}}, "ley-lines"},
        BadBuildings{"TwoOfThree",
                     {{"acres", "10000"}, {"universities", "1574"}, {"libraries", "57"}},
                     "universities"},
        BadBuildings{"WithPresets",
                     {{"acres", "10000"},
                      {"preset-houses", "100"},
                      {"ley-lines", "2500"},
                      {"universities", "1574"},
                      {"libraries", "57"}},
                     "ley-lines"},
        BadBuildings{"BeyondTheLand",
                     {{"acres", "10000"},
                      {"lairs", "0"},
                      {"ley-lines", "6000"},
                      {"universities", "4000"},
                      {"libraries", "1"}},
                     "ley-lines"}),
    ::testing_support::NamedAfterRow());

TEST(RefusedAlike, AComparisonThatIsNoKindWithTheCommandLinesLine) {
  const ProcessResult cli = RunProcess(QUORVEL_CLI_PATH, {"--acres", "10000", "--compare", "rasy"});
  ASSERT_EQ(cli.ExitCode, 2);
  try {
    web::ComparisonKindOf(Text("rasy"));
    ADD_FAILURE() << "the module took it";
  } catch (const SettingRefused& e) {
    EXPECT_EQ(e.Key(), "compare");
    // The prefix is put before the module's message here instead of being cut from stderr, so no
    // check of stderr's beginning is needed first.
    EXPECT_EQ("quorvel-magic-cli: " + std::string(e.what()) + "\n", cli.Stderr);
  }
}

TEST(RefusedAlike, ATargetOutsideTheLandsWithTheCommandLinesLine) {
  const ProcessResult cli =
      RunProcess(QUORVEL_CLI_PATH, {"--acres", "10000", "--grow-to", "500001"});
  ASSERT_EQ(cli.ExitCode, 2);
  try {
    // The target goes in as a number, as a script hands it over, while the command line reads it
    // from text; the two must still word the refusal alike. 500001 is one above the largest land.
    web::TargetLandOf(Number(500001));
    ADD_FAILURE() << "the module took it";
  } catch (const SettingRefused& e) {
    EXPECT_EQ("quorvel-magic-cli: " + std::string(e.what()) + "\n", cli.Stderr);
  }
}

// 40000 is a land like any other and passes the fixed limits. It is refused because the gub
// already stands on 50000, which is why OwnGrowthTargetOf is given the gub as well, unlike
// TargetLandOf.
TEST(RefusedAlike, ATargetBelowTheGubsOwnLandWithTheCommandLinesLine) {
  const ProcessResult cli =
      RunProcess(QUORVEL_CLI_PATH, {"--acres", "50000", "--ley-lines", "12737", "--universities",
                                    "7947", "--libraries", "370", "--grow-to", "40000"});
  ASSERT_EQ(cli.ExitCode, 2);
  // Read before the try, so that a refusal of the gub's own settings fails the test and can't pass
  // for the refusal of the target.
  const GubSettings gub =
      web::SettingsOf(Text("acres=50000&ley-lines=12737&universities=7947&libraries=370"));
  try {
    web::OwnGrowthTargetOf(Number(40000), gub);
    ADD_FAILURE() << "the module took it";
  } catch (const SettingRefused& e) {
    EXPECT_EQ(e.Key(), "grow-to");
    EXPECT_EQ("quorvel-magic-cli: " + std::string(e.what()) + "\n", cli.Stderr);
  }
}

// A build plan made a block at a time, each block from the step the one
// before hands on, is the command line's plan made at once, byte for byte.
struct PlanInBlocks {
  const char* name;
  const char* settings;  // the plan's first land among them
  // The range has to begin at the land in the settings: with no step before it, a first block must
  // start where the gub's buildings stand.
  LandRange range;
  // Lands in a block. The last block is shorter when the range's count isn't a multiple of it.
  std::int32_t perBlock;
  int exitCode;  // 3 where a step has no mix
};

QUORVEL_PRINT_ROWS_BY_NAME(PlanInBlocks)

class BuildPlanInBlocks : public testing::TestWithParam<PlanInBlocks> {};

TEST_P(BuildPlanInBlocks, IsTheCommandLinesPlanByteForByte) {
  const PlanInBlocks& row = GetParam();
  const GubSettings settings = web::SettingsOf(Text(row.settings));
  // The header is written once, here. The blocks hold rows alone, so putting them one after the
  // other gives the whole file.
  std::string csv = BuildPlanCsvHeader();
  // Empty for the first block, which starts from the buildings in the settings; after that it
  // holds the last step made.
  std::optional<web::StepBefore> before;
  // Counts places in the range, not acres. From 50000 to 60000 by 1000 there are 11 lands, so
  // blocks of three start at places 0, 3, 6 and 9.
  for (std::int64_t first = 0; first < row.range.Count(); first += row.perBlock) {
    // Cuts the last block to what is left: at place 9 of 11 it is min(3, 2) = 2. Without it the
    // block would run past the end of the range and give rows the command line doesn't have.
    const std::int64_t count = std::min<std::int64_t>(row.perBlock, row.range.Count() - first);
    // The place is turned into a land before it is asked for, so place 3 becomes 53000. The three
    // numbers go through PlanBlockOf as a script's would, and so meet the same checks as the
    // hostile calls below.
    const web::BuildPlanBlock block =
        web::BuildPlanRows(settings,
                           web::PlanBlockOf(Number(row.range.At(first)), Number(row.range.Step),
                                            Number(static_cast<double>(count))),
                           before);
    csv += block.Csv;
    // The next block grows from this step. If it weren't handed on, the second block would start
    // away from the gub's land with nothing before it, which BuildPlanRows refuses.
    before = block.Last;
  }
  std::vector<std::string> arguments{"--sweep", std::to_string(row.range.From) + ":" +
                                                    std::to_string(row.range.To) + ":" +
                                                    std::to_string(row.range.Step)};
  // The options are written back from the settings the module read, not typed a second time in the
  // row, so both sides plan for the same gub. The land is left out, since the sweep gives the
  // lands.
  for (const settings::OptionValue& option : settings::OptionForm(settings)) {
    if (option.Key != "acres")
      arguments.insert(arguments.end(), {"--" + std::string(option.Key), option.Value});
  }
  const ProcessResult cli = RunProcess(QUORVEL_CLI_PATH, arguments);
  ASSERT_EQ(cli.ExitCode, row.exitCode) << cli.Stderr;
  // Compared whatever the exit code: a plan that ends with 3 has still printed its rows, and the
  // blocks must give the same ones.
  EXPECT_EQ(csv, cli.Stdout);
}

// The block sizes leave a short last block in each row: 11 lands by three end with 2, 41 by seven
// end with 6, 5 by two end with 1. In the last row the three buildings alone take 5500 + 4000 +
// 300 = 9800 of 10000 acres.
INSTANTIATE_TEST_SUITE_P(
    Plans, BuildPlanInBlocks,
    testing::Values(
        PlanInBlocks{"BestMixOf50kInBlocksOfThree",
                     "acres=50000&lairs=150&ley-lines=12737&universities=7947&libraries=370",
                     {50000, 60000, 1000},
                     3,
                     0},
        PlanInBlocks{"ManyUniversitiesAcreByAcreInBlocksOfSeven",
                     "acres=10000&lairs=0&race=obr&ley-lines=2000&universities=2400&libraries=57",
                     {10000, 10040, 1},
                     7,
                     0},
        PlanInBlocks{"NoHousesLeftInBlocksOfTwo",
                     "acres=10000&lairs=150&ley-lines=5500&universities=4000&libraries=300",
                     {10000, 14000, 1000},
                     2,
                     3}),
    ::testing_support::NamedAfterRow());

// 51000 is a good land and a good first land of a later block, but with no step before it nothing
// tells what was built between the gub's 50000 and there.
TEST(PageQuestions, ABuildPlansFirstBlockStartsWhereItsBuildingsStand) {
  const GubSettings settings =
      web::SettingsOf(Text("acres=50000&ley-lines=12737&universities=7947&libraries=370"));
  EXPECT_THROW(
      web::BuildPlanRows(settings, web::PlanBlockOf(Number(51000), Number(1000), Number(1)),
                         std::nullopt),
      std::invalid_argument);
}

struct HostileCall {
  const char* name;
  // The call is kept as a function, so it runs inside the test's try and not while the table of
  // rows is being built, where a throw would belong to no test.
  std::function<void()> ask;
  const char* refused;  // the key the refusal names
};

QUORVEL_PRINT_ROWS_BY_NAME(HostileCall)

class HostileCalls : public testing::TestWithParam<HostileCall> {};

TEST_P(HostileCalls, AreRefusedNamingWhatWasRefused) {
  try {
    GetParam().ask();
    ADD_FAILURE() << "the module took it";
  } catch (const SettingRefused& e) {
    EXPECT_EQ(e.Key(), GetParam().refused) << e.what();
    // The wording isn't fixed here, just that there is some; the tests against the command line
    // compare the lines themselves.
    EXPECT_FALSE(std::string(e.what()).empty());
  }
}

// NaN is neither below nor above any limit, so a check written as "less than the smallest or more
// than the largest" would let it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// 10000 is the smallest land, so a module that cut the number to 32 bits would quietly take it as
// a good one.
constexpr double kBeyond32Bits = 4294977296.0;  // 2^32 + 10000, 10000 once cut to 32 bits

// The value is captured by copy, here and in the helpers below: the rows pass temporaries, which
// are gone long before the test makes the call, so a captured reference would dangle.
std::function<void()> Settings(const GivenValue& query) {
  return [query] { web::SettingsOf(query); };
}
std::function<void()> Target(const GivenValue& to) {
  return [to] { web::TargetLandOf(to); };
}
std::function<void()> Plan(const GivenValue& first, const GivenValue& step,
                           const GivenValue& count) {
  return [=] { web::PlanBlockOf(first, step, count); };
}
std::function<void()> Compare(const GivenValue& kind) {
  return [kind] { web::ComparisonKindOf(kind); };
}
std::function<void()> Pins(const GivenValue& pins) {
  return [pins] { web::PinsOf(pins); };
}
// The pins' settings as the page hands them over, one a line.
GivenValue PinLines(std::size_t count, const std::string& line) {
  std::string lines;
  // The line break goes between lines and not after the last, so a count of 5 makes five lines
  // with no empty sixth.
  for (std::size_t i = 0; i < count; ++i) lines += (i == 0 ? "" : "\n") + line;
  return Text(lines);
}

// The other arguments of a plan's row are good ones, so the key expected can come from one fault
// alone. From 499000 by 1000, three lands would be 499000, 500000 and 501000, the last outside the
// lands. The plan of 2147483647 lands would end beyond two million million acres, so its end can't
// be worked out in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Calls, HostileCalls,
    testing::Values(
        HostileCall{"LairsNaN", Settings(Text("lairs=NaN")), "lairs"},
        HostileCall{"LandBeyond32Bits", Settings(Text("acres=4294977296")), "acres"},
        HostileCall{"LandHuge", Settings(Text("acres=1e308")), "acres"},
        HostileCall{"LandAnObject", Settings(Text("acres=[object Object]")), "acres"},
        HostileCall{"RaceANumber", Settings(Text("race=3")), "race"},
        HostileCall{"UnknownSetting", Settings(Text("colour=blue")), "colour"},
        HostileCall{"ASettingTwice", Settings(Text("lairs=1&lairs=2")), "lairs"},
        HostileCall{"SettingsNoText", Settings(GivenValue::OfType("object")), "settings"},
        HostileCall{"SettingsANumber", Settings(Number(kNaN)), "settings"},
        HostileCall{"TargetNaN", Target(Number(kNaN)), "grow-to"},
        HostileCall{"TargetInfinity", Target(Number(kInfinity)), "grow-to"},
        HostileCall{"TargetBeyond32Bits", Target(Number(kBeyond32Bits)), "grow-to"},
        HostileCall{"TargetHuge", Target(Number(1e308)), "grow-to"},
        HostileCall{"TargetAFraction", Target(Number(60000.5)), "grow-to"},
        HostileCall{"TargetAboveTheLargestLand", Target(Number(500001)), "grow-to"},
        HostileCall{"TargetBelowTheSmallestLand", Target(Number(9999)), "grow-to"},
        HostileCall{"TargetInWords", Target(Text("sixty")), "grow-to"},
        HostileCall{"TargetAnObject", Target(GivenValue::OfType("object")), "grow-to"},
        HostileCall{"TargetUndefined", Target(GivenValue::OfType("undefined")), "grow-to"},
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
                    "sweep-step"},
        HostileCall{"PlayersLandNaN", [] { web::PlayersLandOf(Number(kNaN)); }, "acres"},
        HostileCall{"PlayersLandBeyond32Bits", [] { web::PlayersLandOf(Number(kBeyond32Bits)); },
                    "acres"},
        HostileCall{"RangeBackwards",
                    [] { web::RangeOf(Number(20000), Number(10000), Number(1000)); }, "sweep"},
        HostileCall{"ComparisonOfNoKind", Compare(Text("rasy")), "compare"},
        HostileCall{"ComparisonANumber", Compare(Number(3)), "compare"},
        HostileCall{"ComparisonAnObject", Compare(GivenValue::OfType("object")), "compare"},
        HostileCall{"PinsANumber", Pins(Number(kNaN)), "pin"},
        HostileCall{"PinsAnObject", Pins(GivenValue::OfType("object")), "pin"},
        HostileCall{"OnePinTooMany", Pins(PinLines(5, "acres=50000")), "pin"},
        HostileCall{"APinsLandBelowTheSmallest", Pins(PinLines(1, "acres=9999")), "acres"},
        HostileCall{"APinsUnknownSetting", Pins(Text("acres=10000\ncolour=blue")), "colour"},
        HostileCall{"APinsSettingTwice", Pins(Text("race=obr&race=efl")), "race"},
        HostileCall{"BuildPlanWithoutBuildings",
                    [] {
                      // Settings with a land but no buildings of the gub's own: the block is good,
                      // but a build plan has nothing to start from.
                      web::BuildPlanRows(web::SettingsOf(Text("acres=10000")),
                                         web::PlanBlockOf(Number(10000), Number(1000), Number(1)),
                                         std::nullopt);
                    },
                    "own-buildings"},
        HostileCall{"StepBeforeOnNoLand",
                    [] {
                      web::StepBeforeOf({Number(kNaN), std::nullopt});
                    },
                    "build-before"},
        HostileCall{
            "StepBeforeWithNegativeLibraries",
            [] {
              // Whichever part of the step before is bad, its land or one of the three buildings,
              // the refusal names the one key "build-before".
              web::StepBeforeOf({Number(10000), {{Number(2500), Number(1600), Number(-1)}}});
            },
            "build-before"},
        HostileCall{"StepBeforeWithLeyLinesBeyond32Bits",
                    [] {
                      web::StepBeforeOf(
                          {Number(10000), {{Number(kBeyond32Bits), Number(1600), Number(100)}}});
                    },
                    "build-before"},
        HostileCall{"StepBeforeWithoutUniversities",
                    [] {
                      web::StepBeforeOf(
                          {Number(10000),
                           {{Number(2500), GivenValue::OfType("undefined"), Number(100)}}});
                    },
                    "build-before"},
        HostileCall{"RangeOfObjects",
                    [] {
                      // All three parts are bad at once, and the refusal names "sweep" as a whole,
                      // unlike a plan's block, which names its first land, step or count.
                      const GivenValue object = GivenValue::OfType("object");
                      web::RangeOf(object, object, object);
                    },
                    "sweep"}),
    ::testing_support::NamedAfterRow());

TEST(PageQuestions, TheSettingsOfAQueryAreTheCommandLinesReading) {
  const GubSettings settings = web::SettingsOf(
      Text("acres=60000&race=Brou%C4%8Dek&without=kanaly,vodotok&use-presets=yes&preset-houses=7"));
  EXPECT_EQ(settings.Acres, 60000);
  EXPECT_EQ(settings.Race, Race::Broucek);
  EXPECT_FALSE(settings.Facilities.Canals);
  EXPECT_TRUE(settings.UsePresetBuildings);
  EXPECT_EQ(settings.PresetHouses, 7);
}

TEST(PageQuestions, APlanOfTheLastLandsGivesTheirRows) {
  // 499000 and 500000 are the last two lands of this step, so a count of 2 is the most that fits;
  // the hostile calls refuse 3.
  const web::PlanBlock block = web::PlanBlockOf(Number(499000), Number(1000), Number(2));
  const std::string csv = web::PlanRowsCsv(web::SettingsOf(Text("acres=10000")), block);
  EXPECT_TRUE(csv.starts_with("499000,")) << csv;
  // The line break before the number makes sure that 500000 begins a row and isn't some figure
  // inside one.
  EXPECT_NE(csv.find("\n500000,"), std::string::npos) << csv;
}

TEST(PageQuestions, APinIsReadByTheCommandLinesRulesAndRefusedAsTheyRefuseIt) {
  const std::vector<GubSettings> pins =
      web::PinsOf(Text("acres=60000&race=obr\nacres=70000&without=kanaly,norak&research=yes"));
  ASSERT_EQ(pins.size(), 2u);
  EXPECT_EQ(pins[0].Race, Race::Obr);
  EXPECT_EQ(pins[1].Acres, 70000);
  EXPECT_FALSE(pins[1].Facilities.Norak);
  // An empty text is no pin at all, not one pin with nothing set. Four lines are still taken, and
  // the hostile calls refuse five.
  EXPECT_TRUE(web::PinsOf(Text("")).empty());
  EXPECT_EQ(web::PinsOf(PinLines(4, "acres=10000")).size(), 4u);
  try {
    web::PinsOf(PinLines(1, "lairs=1001"));
    ADD_FAILURE() << "the module took it";
  } catch (const SettingRefused& e) {
    EXPECT_EQ(e.Key(), "lairs");
    EXPECT_STREQ(e.what(),
                 "--lairs takes a whole number from 0 to 1000, not '1001' (out of range)");
  }
}

// The page's rows, made one run after the other, are the command line's,
// which its comparison makes on every core: the same runs, the same changes.
struct ComparedGub {
  const char* name;
  const char* settings;
  ComparisonKind kind;
};

QUORVEL_PRINT_ROWS_BY_NAME(ComparedGub)

class RowsInTurn : public testing::TestWithParam<ComparedGub> {};

TEST_P(RowsInTurn, AreTheRowsOfTheComparisonOnEveryCore) {
  const GubSettings own = web::SettingsOf(Text(GetParam().settings));
  // The variants are listed first and then run one by one, while CompareSettings lists and runs
  // them itself; rows must come back in the same order for the comparison by place below.
  const std::vector<ComparisonRow> inTurn =
      web::RowsInTurn(ComparisonVariants(own, GetParam().kind));
  const std::vector<ComparisonRow> onEveryCore = CompareSettings(own, GetParam().kind);
  ASSERT_EQ(inTurn.size(), onEveryCore.size());
  for (std::size_t i = 0; i < inTurn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(inTurn[i].Variant, onEveryCore[i].Variant);
    EXPECT_EQ(inTurn[i].Settings, onEveryCore[i].Settings);
    EXPECT_EQ(inTurn[i].Outcome.Result, onEveryCore[i].Outcome.Result);
    EXPECT_EQ(inTurn[i].Outcome.Level, onEveryCore[i].Outcome.Level);
    // Equal counts of evaluations show that the runs did the same work, and didn't just happen on
    // the same answer.
    EXPECT_EQ(inTurn[i].Outcome.EvaluationsDone, onEveryCore[i].Outcome.EvaluationsDone);
    EXPECT_EQ(inTurn[i].PowerChange, onEveryCore[i].PowerChange);
    EXPECT_EQ(inTurn[i].PercentTenths, onEveryCore[i].PercentTenths);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gubs, RowsInTurn,
    testing::Values(ComparedGub{"AllAtTheLargestLandWithoutTwoFacilities",
                                "acres=500000&without=kanaly,norak", ComparisonKind::All},
                    ComparedGub{"RacesWhereSomeFindNoMix", "acres=10000&non-mage-people=70000",
                                ComparisonKind::Races},
                    ComparedGub{"FacilitiesOfAGiantWithResearch",
                                "acres=77777&race=obr&without=vodotok&research=yes",
                                ComparisonKind::Facilities},
                    ComparedGub{"ResearchWithPresets",
                                "acres=120000&preset-houses=40000&preset-economic=900",
                                ComparisonKind::Research},
                    ComparedGub{"AllWithoutAMixOfTheirOwn",
                                "acres=10000&non-mage-people=2147483647", ComparisonKind::All}),
    ::testing_support::NamedAfterRow());

TEST(PageQuestions, ARangeTypedMayHaveItsDigitsGroupedAndBlanksAround) {
  const LandRange range = web::RangeOf(Text(" 10 000 "), Text("20\u202f000"), Text("1000 "));
  EXPECT_EQ(range.From, 10000);
  EXPECT_EQ(range.To, 20000);
  EXPECT_EQ(range.Step, 1000);
}

// Unlike the readers above, a land field gives a value even for bad text, with the reason beside
// it: "abc" gives the smallest land, 10000, and NotWhole, and 999999 is brought down to the
// largest, 500000.
TEST(PageQuestions, ATypedLandReadsAsTheWindowsFieldReadsIt) {
  EXPECT_EQ(web::LandFieldOf(Text("123456")).Value, 123456);
  EXPECT_FALSE(web::LandFieldOf(Text("123456")).Why.has_value());
  EXPECT_EQ(web::LandFieldOf(Text("abc")).Value, 10000);
  EXPECT_EQ(web::LandFieldOf(Text("abc")).Why, settings::Why::NotWhole);
  EXPECT_EQ(web::LandFieldOf(Text("999999")).Value, 500000);
}

}  // namespace
}  // namespace quorvel
