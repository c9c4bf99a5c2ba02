// The command-line front end, run as a player's script runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "row_names.h"
#include "run_process.h"

namespace quorvel {
namespace {

using testing_support::ProcessResult;
using testing_support::RunProcess;

// Runs the command-line program with given arguments and compares its exit code, standard output
// and standard error with fixed expectations. Each test goes through this helper, which hands the
// arguments to RunProcess and returns what came back, so no test shares state with another or
// needs a set order. Larger groups are table driven: a row struct holds the arguments and the
// expected result, a TEST_P body reads its row through GetParam, and an INSTANTIATE_TEST_SUITE_P
// block supplies the rows. The groups follow the exit codes: 0 for a finished run, 2 for a refused
// command line, 3 for a search that found no mix. Small helpers build expected lines and JSON
// objects or split CSV output into fields.
ProcessResult Cli(const std::vector<std::string>& arguments) {
  return RunProcess(QUORVEL_CLI_PATH, arguments);
}

// One single-land run. The expected object may list just some of the output's fields, since the
// test looks up the keys given here and leaves the others alone. A nested brace list of pairs
// whose first item is a string becomes a JSON object, so a row must keep that shape.
struct JsonRun {
  const char* name;
  std::vector<std::string> arguments;
  nlohmann::json expected;  // the fields the worked run gives
};

// Test names and listings show the row's name, never its bytes.
QUORVEL_PRINT_ROWS_BY_NAME(JsonRun)

class CliWorkedRuns : public testing::TestWithParam<JsonRun> {};

TEST_P(CliWorkedRuns, PrintOneJsonObjectWithTheWorkedFigures) {
  // GetParam returns a const reference to the row, so the arguments are copied before --json is
  // added. The rows themselves therefore leave --json out; with it they would pass the switch
  // twice, which the program refuses.
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.push_back("--json");
  const ProcessResult run = Cli(arguments);
  // This has to be fatal: after a failed run there may be no JSON to parse, and the message on
  // stderr tells more than a parse error would.
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(run.Stderr, "");
  const nlohmann::json printed = nlohmann::json::parse(run.Stdout);
  // A key that the output lacks makes at() throw, which GoogleTest reports as a failure of this
  // row. A misspelt key in a row is therefore noticed and not skipped.
  for (const auto& [key, value] : GetParam().expected.items()) {
    EXPECT_EQ(printed.at(key), value) << key;
  }
  EXPECT_EQ(printed.at("found"), true);
  // The rows check chosen keys, so the count guards the rest: a field added to the output or
  // dropped from it fails here. The 16 fields are the same ones the sweep writes as CSV columns,
  // so a new field means changing this number, the CSV header and the row width in the sweep
  // tests.
  EXPECT_EQ(printed.size(), 16u);
}

// Options a row leaves out take their defaults, so these rows also fix the defaults. PresetGin50k
// gives no --lairs, yet expects 1150 fixed buildings: 1000 preset economic ones plus the default
// 150 lairs. Rows with preset houses use a search that evaluates no candidates, hence level 0 and
// evaluations 0 there. The ratio is a string: 369175 / 10000 is 36.9175 and must be printed as
// 36.917. The race is accepted by its Czech spelling, as in Broucek10kByCzechName, and by the
// plain "broucek".
INSTANTIATE_TEST_SUITE_P(
    Worked, CliWorkedRuns,
    testing::Values(
        JsonRun{"Gin10k",
                {"--acres", "10000", "--lairs", "150"},
                {{"acres", 10000},
                 {"ley_lines", 2500},
                 {"universities", 1574},
                 {"libraries", 57},
                 {"power", 369175},
                 {"evaluations", 19677},
                 {"houses", 5075},
                 {"towers", 628},
                 {"labs", 17},
                 {"fixed_buildings", 150},
                 {"mages", 63269},
                 {"scientists", 2181},
                 {"level", 2},
                 {"thousands", 10},
                 {"ratio", "36.917"}}},
        JsonRun{"Gin10kResearch",
                {"--acres", "10000", "--research", "yes"},
                {{"ley_lines", 2420},
                 {"universities", 1570},
                 {"libraries", 141},
                 {"power", 357000},
                 {"mages", 61197},
                 {"scientists", 4253}}},
        JsonRun{"Gin50k",
                {"--acres", "50000"},
                {{"ley_lines", 12737},
                 {"universities", 7947},
                 {"libraries", 370},
                 {"power", 1875716},
                 {"evaluations", 28938},
                 {"level", 3}}},
        JsonRun{"Broucek10kByCzechName",
                {"--acres", "10000", "--race", "Brouček"},
                {{"ley_lines", 5394},
                 {"universities", 3117},
                 {"libraries", 98},
                 {"power", 339473},
                 {"evaluations", 27952}}},
        JsonRun{"PresetGin50k",
                {"--acres", "50000", "--preset-houses", "10000", "--preset-economic", "1000"},
                {{"ley_lines", 22840},
                 {"universities", 12265},
                 {"libraries", 405},
                 {"power", 1665572},
                 {"towers", 2244},
                 {"labs", 96},
                 {"houses", 10000},
                 {"fixed_buildings", 1150},
                 {"level", 0},
                 {"evaluations", 0}}},
        JsonRun{"PresetBroucekNonMagePeople",
                {"--acres", "20000", "--lairs", "120", "--race", "broucek", "--preset-houses",
                 "3000", "--preset-economic", "500", "--non-mage-people", "5000"},
                {{"ley_lines", 8663},
                 {"universities", 5119},
                 {"power", 652451},
                 {"towers", 1825},
                 {"labs", 35}}},
        JsonRun{"PresetObrWithoutCanalsAndNorak",
                {"--acres", "20000", "--lairs", "120", "--race", "obr", "--without", "kanaly,norak",
                 "--preset-houses", "3000", "--preset-economic", "500"},
                {{"ley_lines", 9808},
                 {"universities", 5204},
                 {"power", 392072},
                 {"towers", 645},
                 {"labs", 35}}}),
    ::testing_support::NamedAfterRow());

// Only the land is given, and the figures equal those of the Gin10k row, which spells out 150
// lairs. The test thus covers the default lairs along with the text.
TEST(Cli, DefaultOutputIsTheResultPanelWithItsCzechCaptions) {
  const ProcessResult run = Cli({"--acres", "10000"});
  ASSERT_EQ(run.ExitCode, 0);
  // The whole panel is compared at once, so the order of the lines, the blanks before the colons
  // and the final line break are all part of the expected output. Changing one caption means
  // changing the grow-to test below as well.
  EXPECT_EQ(run.Stdout,
            "Takže ideální nastavení Tvýho 10k gubíku pro nejvěčí magickou sílu :\n"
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
            "Tato síla odpovídá poměru nazbrojení 1:36.917 .\n");
}

// With preset houses and many people who are no mages the power can fall
// below a ten-thousandth of the land: the ratio keeps its exponent in every
// form the command line writes, never "3.3333", a hundred thousand times too
// large.
TEST(Cli, ARatioBelowATenThousandthKeepsItsExponentInTextJsonAndCsv) {
  // Kept apart from the land because the same settings go to a single run and to a sweep. On
  // 300000 acres they leave a power of 10, and 10 / 300000 is 0.000033333, written 3.3333E-5.
  const std::vector<std::string> settings{"--preset-houses", "100000", "--non-mage-people",
                                          "1589500"};
  std::vector<std::string> single{"--acres", "300000"};
  single.insert(single.end(), settings.begin(), settings.end());
  const ProcessResult text = Cli(single);
  ASSERT_EQ(text.ExitCode, 0) << text.Stderr;
  EXPECT_NE(text.Stdout.find("sílu 10 .\n"), std::string::npos) << text.Stdout;
  EXPECT_NE(text.Stdout.find("poměru nazbrojení 1:3.3333E-5 .\n"), std::string::npos)
      << text.Stdout;

  // The text run is finished by now, so the same argument list can be extended for the JSON run.
  single.push_back("--json");
  const ProcessResult json = Cli(single);
  ASSERT_EQ(json.ExitCode, 0) << json.Stderr;
  // The ratio is a JSON string, so its digits and exponent are compared exactly as written, with
  // no conversion to a floating-point number in between.
  EXPECT_EQ(nlohmann::json::parse(json.Stdout).at("ratio"), "3.3333E-5");

  // A sweep takes the place of --acres, as the two are refused together. With FROM equal to TO it
  // covers a single land, so the CSV must show the same ratio as the two runs before.
  std::vector<std::string> sweep{"--sweep", "300000:300000:1"};
  sweep.insert(sweep.end(), settings.begin(), settings.end());
  const ProcessResult csv = Cli(sweep);
  ASSERT_EQ(csv.ExitCode, 0) << csv.Stderr;
  // The fragment is the end of a row: thousands (300000 / 1000 = 300), ratio and found. The
  // leading comma and the line break keep it from matching part of a longer field.
  EXPECT_NE(csv.Stdout.find(",300,3.3333E-5,true\n"), std::string::npos) << csv.Stdout;
}

// A number quoted with blanks around it, as a script may pass it, is that
// number.
TEST(Cli, ANumberWithBlanksAroundItIsThatNumber) {
  // Blanks are tried on both sides of one value and a tab in front of the other. Blanks are
  // accepted only around the number: "10 000", with one inside, is among the refused inputs below.
  const ProcessResult quoted = Cli({"--acres", " 60000 ", "--lairs", "\t300", "--json"});
  ASSERT_EQ(quoted.ExitCode, 0) << quoted.Stderr;
  // Comparing with the output of the plain run avoids repeating figures here, so this test stays
  // valid when the worked figures change.
  EXPECT_EQ(quoted.Stdout, Cli({"--acres", "60000", "--lairs", "300", "--json"}).Stdout);
}

// The first panel is the default run at 10000 acres and the second has the figures of the Gin50k
// row. The last block is their difference, for example 12737 - 2500 = 10237 ley lines and 1875716
// - 369175 = 1506541 power. Mages, scientists and lairs have no line in that block.
TEST(Cli, GrowToPrintsBothPanelsAndWhatToBuildMore) {
  const ProcessResult run = Cli({"--acres", "10000", "--grow-to", "50000"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(run.Stdout,
            "Z 10k gubíku :\n"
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
            "Na 50k gubík :\n"
            "Mágové : 318326\n"
            "Vědci : 9824\n"
            "Siločáry : 12737\n"
            "Univerzity : 7947\n"
            "Domky : 25525\n"
            "Knihovny : 370\n"
            "Magický Věže : 3178\n"
            "Laboratoře : 93\n"
            "Dračí Doupata : 150\n"
            "sílu 1875716 .\n"
            "Tato síla odpovídá poměru nazbrojení 1:37.514 .\n"
            "Postav navíc :\n"
            "Siločáry : +10237\n"
            "Univerzity : +6373\n"
            "Domky : +20450\n"
            "Knihovny : +313\n"
            "Magický Věže : +2550\n"
            "Laboratoře : +76\n"
            "sílu +1506541 .\n");
}

// The two lands of one grow-to run. They are strings because they go straight into the argument
// list; from may be larger than to.
struct GrowthRun {
  const char* name;
  const char* from;
  const char* to;
};

QUORVEL_PRINT_ROWS_BY_NAME(GrowthRun)

class CliGrowTo : public testing::TestWithParam<GrowthRun> {};

// Runs a command that must succeed and parses its output. The checks are EXPECT and not ASSERT
// because a fatal assertion returns without a value, which does not compile in a function that
// returns one. After a failed check the parse still runs, and throws if the output is not JSON.
nlohmann::json JsonOf(const std::vector<std::string>& arguments) {
  const ProcessResult run = Cli(arguments);
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(run.Stderr, "");
  return nlohmann::json::parse(run.Stdout);
}

// The two mixes are the single runs at A and at B, and each difference is
// theirs, in whichever direction the gub grows.
TEST_P(CliGrowTo, GivesTheSingleRunsAndTheirDifferencesAsJson) {
  // Shared by all three runs, so that the land is the only difference between them. A race and a
  // research setting other than the defaults show that grow-to applies the settings to both of its
  // ends.
  const std::vector<std::string> settings = {"--race", "broucek", "--research", "yes"};
  // Takes the list by value, so each call builds its own: the land arguments first, then the
  // settings, then --json.
  auto with = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), settings.begin(), settings.end());
    arguments.push_back("--json");
    return arguments;
  };
  const nlohmann::json step =
      JsonOf(with({"--acres", GetParam().from, "--grow-to", GetParam().to}));
  const nlohmann::json from = JsonOf(with({"--acres", GetParam().from}));
  const nlohmann::json to = JsonOf(with({"--acres", GetParam().to}));
  EXPECT_EQ(step.size(), 3u);
  // Whole objects are compared, so the two ends must agree with the single runs in each field, the
  // number of evaluations included.
  EXPECT_EQ(step.at("from"), from);
  EXPECT_EQ(step.at("to"), to);
  const nlohmann::json& build = step.at("build");
  // With the seven lookups below, this count proves that build holds exactly those keys. Mages and
  // scientists appear in from and to, but have no difference in build.
  EXPECT_EQ(build.size(), 7u);
  for (const char* key :
       {"ley_lines", "universities", "libraries", "houses", "towers", "labs", "power"}) {
    // Both figures are converted to a signed type before subtracting, because JSON values have no
    // minus operator and the result is below zero when the land shrinks. With unsigned numbers a
    // smaller figure at the target would wrap round to a huge one.
    EXPECT_EQ(build.at(key).get<long long>(),
              to.at(key).get<long long>() - from.at(key).get<long long>())
        << key;
  }
}

// One row grows, one shrinks, and one spans the whole accepted range from 10000 to 500000 acres.
INSTANTIATE_TEST_SUITE_P(Broucek, CliGrowTo,
                         testing::Values(GrowthRun{"From50kTo60k", "50000", "60000"},
                                         GrowthRun{"From60kDownTo50k", "60000", "50000"},
                                         GrowthRun{"FromTheSmallestToTheLargest", "10000",
                                                   "500000"}),
                         ::testing_support::NamedAfterRow());

TEST(Cli, SweepPrintsACsvRowPerLandSizeInOrder) {
  const ProcessResult run = Cli({"--sweep", "10000:12000:1000"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(run.Stderr, "");  // no progress line when stderr is not a terminal
  const std::string header =
      "acres,power,mages,scientists,ley_lines,universities,libraries,houses,towers,labs,"
      "fixed_buildings,level,evaluations,thousands,ratio,found\n";
  // The same figures as the Gin10k row, here in column order. This ties the sweep to the single
  // run: a land must give the same mix either way.
  const std::string first =
      "10000,369175,63269,2181,2500,1574,57,5075,628,17,150,2,19677,10,36.917,true\n";
  // Header and first row are compared as one piece at the very start, so nothing may come before
  // them. If the output is shorter, substr returns what there is and the comparison fails without
  // throwing.
  ASSERT_EQ(run.Stdout.substr(0, header.size() + first.size()), header + first);
  // The line break in front ties the number to the start of a row; without it, 11000 could match a
  // figure in some other column.
  EXPECT_NE(run.Stdout.find("\n11000,"), std::string::npos);
  EXPECT_LT(run.Stdout.find("\n11000,"), run.Stdout.find("\n12000,"));
}

TEST(Cli, SweepWithJsonPrintsOneObjectPerLine) {
  const ProcessResult run = Cli({"--sweep", "10000:10002:1", "--json"});
  ASSERT_EQ(run.ExitCode, 0);
  std::size_t lines = 0;
  // Walks the output line by line and counts in the loop header, so within the body lines is the
  // zero-based index of the current row.
  for (std::size_t start = 0; start < run.Stdout.size(); ++lines) {
    const std::size_t end = run.Stdout.find('\n', start);
    // Each line is parsed alone: one array around the rows, or an object spread over several
    // lines, would make the parse throw.
    const nlohmann::json row = nlohmann::json::parse(run.Stdout.substr(start, end - start));
    // The step is 1, so the index gives the land: rows 0, 1 and 2 must be 10000, 10001 and 10002.
    // This checks the order as well as the values.
    EXPECT_EQ(row.at("acres"), 10000 + static_cast<int>(lines));
    // Moves past the line break. After the last row this equals the size of the output, which ends
    // the loop.
    start = end + 1;
  }
  EXPECT_EQ(lines, 3u);
}

TEST(Cli, HelpAndVersionSucceed) {
  const ProcessResult help = Cli({"--help"});
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_NE(help.Stdout.find("--acres N"), std::string::npos);
  // GNU's form, from which help2man writes every usage line into SYNOPSIS.
  EXPECT_TRUE(help.Stdout.starts_with(
      "Usage: quorvel-magic-cli --acres N [OPTIONS]\n"
      "  or:  quorvel-magic-cli --acres A --grow-to B [OPTIONS]\n"
      "  or:  quorvel-magic-cli --sweep FROM:TO:STEP [OPTIONS]\n"
      "  or:  quorvel-magic-cli --acres N --compare KIND [OPTIONS]\n"
      "  or:  quorvel-magic-cli --acres A BUILDINGS [--grow-to B] [OPTIONS]\n"
      "  or:  quorvel-magic-cli --sweep FROM:TO:STEP BUILDINGS [OPTIONS]\n\n"))
      << help.Stdout;
  // The text promises exit codes that scripts rely on. Codes 0, 2 and 3 are also checked by
  // running the program in the tests here, so a change of meaning must be made in both places.
  EXPECT_NE(help.Stdout.find("\nExit status:\n"
                             "  0  done: the whole output was written\n"
                             "  1  a run failed, or the output could not be written\n"
                             "  2  the command line was refused\n"
                             "  3  no result: the search found no mix of buildings that "
                             "gives the mages\n"),
            std::string::npos)
      << help.Stdout;
  const ProcessResult version = Cli({"--version"});
  EXPECT_EQ(version.ExitCode, 0);
  // The wording depends on which arithmetic was chosen when building, so the expected text is put
  // together from the same macro. The parentheses are needed because + binds more tightly than the
  // conditional operator, and std::string because two character pointers cannot be added.
  EXPECT_EQ(version.Stdout, std::string("quorvel-magic-cli 1.0.0 (80-bit extended arithmetic: ") +
                                (QUORVEL_SOFT_EXTENDED ? "software" : "x87") + ")\n");
}

// One command line that must be refused. A row gives two fragments and not the whole message, so
// the wording around them may change, but one line must name the culprit and also say what would
// be accepted.
struct BadInput {
  const char* name;
  std::vector<std::string> arguments;
  const char* mentioned;  // the option or text the message must name
  const char* accepts;    // what it must say the option (or the program) accepts
};

QUORVEL_PRINT_ROWS_BY_NAME(BadInput)

class CliBadInput : public testing::TestWithParam<BadInput> {};

// The message is our own, on one line, and shows typed text escaped: no
// control character of any kind reaches the terminal.
TEST_P(CliBadInput, GivesOneClearLineOnStderrNothingOnStdoutAndExitCode2) {
  const ProcessResult run = Cli(GetParam().arguments);
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Stdout, "");
  // Must come first and be fatal. For an empty string size() - 1 wraps round to npos, which is
  // also what find returns when there is no line break, so the next check would pass on no message
  // at all.
  ASSERT_FALSE(run.Stderr.empty());
  // The first line break must also be the last character. This proves in one comparison that the
  // message is a single line and that the line is complete.
  EXPECT_EQ(run.Stderr.find('\n'), run.Stderr.size() - 1) << run.Stderr;
  EXPECT_TRUE(run.Stderr.starts_with("quorvel-magic-cli: ")) << run.Stderr;
  // Stops one short of the end, because the final line break is itself a control character and is
  // allowed there. Writing i + 1 < size() also avoids subtracting from an unsigned size.
  for (std::size_t i = 0; i + 1 < run.Stderr.size(); ++i) {
    // Where char is signed, a byte from 0x80 up, as in UTF-8 text, would be negative and fail the
    // test against 0x20. As unsigned char it compares as 128 or more.
    const auto c = static_cast<unsigned char>(run.Stderr[i]);
    EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "control character " << int(c) << " at " << i;
  }
  EXPECT_NE(run.Stderr.find(GetParam().mentioned), std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find(GetParam().accepts), std::string::npos) << run.Stderr;
  // A line a terminal shows whole, however much was typed.
  EXPECT_LE(run.Stderr.size(), 400u) << run.Stderr.substr(0, 400);
}

// A script that passed a file's words where one value belonged.
std::vector<std::string> StrayWords(int count) {
  // The land is valid, so the words are the only thing to refuse. StrayWords(2) gives --acres
  // 10000 w1 w2. The message names five words at most and counts the others: six words end in "and
  // 1 more", 20000 in "and 19995 more".
  std::vector<std::string> arguments{"--acres", "10000"};
  for (int i = 1; i <= count; ++i) arguments.push_back("w" + std::to_string(i));
  return arguments;
}

// Rows for the same option share one fragment, so a new limit is changed here once. The rows with
// 9999 and 500001 sit just outside the range and must move with it.
constexpr const char* kAcresRange = "a whole number from 10000 to 500000";
// The general form, expected where no single part is singled out, as with a STEP of 0 or a missing
// colon. Other rows expect a narrower text: in 1:2:600000 both FROM and STEP are out of range, and
// the message must name FROM.
constexpr const char* kSweepForm =
    "FROM:TO:STEP with 10000 <= FROM <= TO <= 500000 and a STEP from 1 to 500000";
// The upper end is the largest value of a 32-bit signed integer. Rows try 2147483648, one above
// it, and -2147483649, one below the smallest, so a number that does not fit must be refused and
// not wrapped.
constexpr const char* kCountRange = "a whole number from 0 to 2147483647";
constexpr const char* kOnlyOptions = "takes only options, each value right after its option";
constexpr const char* kCompareKinds = "one of races, facilities, research, all";
// Used as the text to be mentioned and not as what is accepted, because here the fault lies in how
// options are combined and no single value is wrong.
constexpr const char* kCompareGoesWith = "--compare KIND goes with --acres N";

// Escapes in the arguments are real control characters, while the expected text has a doubled
// backslash: the program must print the visible characters \x1b, not the escape byte.
// OwnBuildingsBeyondTheLand misses by a single acre: 9000 + 800 + 51 plus the default 150 lairs is
// 10001 on a land of 10000. OwnBuildingsGrowingToASmallerLand shows that with own buildings the
// target may not be below the current land, although a plain grow-to may shrink.
INSTANTIATE_TEST_SUITE_P(
    Hostile, CliBadInput,
    testing::Values(
        BadInput{"NoLand", {}, "--acres", "--sweep FROM:TO:STEP"},
        BadInput{
            "UnknownOption", {"--acres", "10000", "--bogus"}, "'--bogus'", "--non-mage-people"},
        BadInput{"UnknownOptionWithAValue",
                 {"--acres", "10000", "--bogus=1"},
                 "'--bogus'",
                 "the options are --acres, "},
        BadInput{"UnknownOptionWithAnEscape",
                 {"--acres", "10000", "--\x1b[2J"},
                 "'--\\x1b[2J'",
                 "the options are"},
        BadInput{"AcresTooSmall", {"--acres", "9999"}, "--acres", kAcresRange},
        BadInput{"AcresTooLarge", {"--acres", "500001"}, "--acres", kAcresRange},
        BadInput{"AcresNegative", {"--acres", "-10000"}, "--acres", kAcresRange},
        BadInput{"AcresNotWhole", {"--acres", "10000.5"}, "--acres", kAcresRange},
        BadInput{"AcresExponent", {"--acres", "1e5"}, "--acres", kAcresRange},
        BadInput{"AcresLetters", {"--acres", "ten"}, "--acres", kAcresRange},
        BadInput{"AcresEmpty", {"--acres="}, "--acres", kAcresRange},
        BadInput{"AcresEmptyArgument", {"--acres", ""}, "--acres", kAcresRange},
        BadInput{"AcresWithoutAValue", {"--acres"}, "--acres", kAcresRange},
        BadInput{"AcresFollowedByAnOption", {"--acres", "--json"}, "--acres", kAcresRange},
        BadInput{
            "AcresOverflowing", {"--acres", "99999999999999999999999"}, "--acres", kAcresRange},
        BadInput{"AcresTwice",
                 {"--acres", "10000", "--acres", "20000"},
                 "--acres was given twice ('10000', then '20000')",
                 kAcresRange},
        BadInput{"AcresWithANewline", {"--acres", "1\n2"}, "'1\\n2'", kAcresRange},
        BadInput{
            "AcresWithAnEscapeSequence", {"--acres", "\x1b[31m5"}, "'\\x1b[31m5'", kAcresRange},
        BadInput{"AcresAndSweep",
                 {"--acres", "10000", "--sweep", "10000:20000:1000"},
                 "--sweep",
                 "--acres N for one run"},
        BadInput{"GrowToWithoutAcres", {"--grow-to", "60000"}, "--grow-to", "goes with --acres A"},
        BadInput{"GrowToWithSweep",
                 {"--sweep", "10000:20000:1000", "--grow-to", "60000"},
                 "--grow-to",
                 "goes with --acres A"},
        BadInput{"GrowToTooLarge",
                 {"--acres", "50000", "--grow-to", "600000"},
                 "--grow-to",
                 kAcresRange},
        BadInput{
            "GrowToWithoutAValue", {"--acres", "50000", "--grow-to"}, "--grow-to", kAcresRange},
        BadInput{"LairsTooMany",
                 {"--acres", "10000", "--lairs", "1001"},
                 "--lairs",
                 "a whole number from 0 to 1000"},
        BadInput{"LairsNegative",
                 {"--acres", "10000", "--lairs", "-1"},
                 "--lairs",
                 "a whole number from 0 to 1000"},
        BadInput{"LairsMissingValue",
                 {"--acres", "10000", "--lairs"},
                 "--lairs",
                 "a whole number from 0 to 1000"},
        BadInput{"UnknownRace", {"--acres", "10000", "--race", "elf"}, "--race", "gin, broucek"},
        BadInput{"UnknownFacility",
                 {"--acres", "10000", "--without", "most"},
                 "--without",
                 "kanaly, norak, vodarna, vodotok"},
        BadInput{"EmptyFacility",
                 {"--acres", "10000", "--without", "kanaly,"},
                 "--without",
                 "kanaly, norak, vodarna, vodotok"},
        BadInput{
            "ResearchAno", {"--acres", "10000", "--research", "ano"}, "--research", "yes or no"},
        BadInput{"JsonWithAValue",
                 {"--acres", "10000", "--json=maybe"},
                 "--json",
                 "takes no value, not 'maybe'"},
        BadInput{"JsonTwice",
                 {"--acres", "10000", "--json", "--json"},
                 "--json",
                 "give it once, without a value"},
        BadInput{"PresetOverflowing",
                 {"--acres", "10000", "--preset-houses", "2147483648"},
                 "--preset-houses",
                 kCountRange},
        BadInput{"PresetNotWhole",
                 {"--acres", "10000", "--preset-economic", "1,5"},
                 "--preset-economic",
                 kCountRange},
        BadInput{"PresetHousesNegative",
                 {"--acres", "10000", "--preset-houses", "-1"},
                 "--preset-houses",
                 kCountRange},
        BadInput{"PresetHousesMostNegative",
                 {"--acres", "500000", "--preset-houses", "-2147483648"},
                 "--preset-houses",
                 kCountRange},
        BadInput{"PresetEconomicNegative",
                 {"--acres", "10000", "--preset-houses", "100", "--preset-economic", "-1"},
                 "--preset-economic",
                 kCountRange},
        BadInput{"HelpWithAValue",
                 {"--help=1"},
                 "quorvel-magic-cli: --help is a switch",
                 "takes no value, not '1'"},
        BadInput{"ShortHelpWithAValue",
                 {"--acres", "10000", "-h=yes"},
                 "quorvel-magic-cli: -h is a switch",
                 "takes no value, not 'yes'"},
        BadInput{"VersionWithAValue",
                 {"--version=2"},
                 "quorvel-magic-cli: --version is a switch",
                 "takes no value, not '2'"},
        BadInput{"HelpTwice",
                 {"--help", "--help"},
                 "quorvel-magic-cli: --help was given twice",
                 "give it once, without a value"},
        BadInput{"ShortHelpThenHelp",
                 {"-h", "--acres", "10000", "--help"},
                 "quorvel-magic-cli: --help was given twice",
                 "give it once, without a value"},
        BadInput{"VersionTwice",
                 {"--version", "--acres", "10000", "--version"},
                 "quorvel-magic-cli: --version was given twice",
                 "give it once, without a value"},
        BadInput{"NonMagePeopleNegative",
                 {"--acres", "10000", "--non-mage-people", "-1"},
                 "--non-mage-people",
                 kCountRange},
        BadInput{"NonMagePeopleUnderflowing",
                 {"--acres", "10000", "--non-mage-people", "-2147483649"},
                 "--non-mage-people",
                 kCountRange},
        BadInput{"SweepBackwards", {"--sweep", "20000:10000:1000"}, "--sweep", "TO is below FROM"},
        BadInput{"SweepZeroStep", {"--sweep", "10000:20000:0"}, "--sweep", kSweepForm},
        BadInput{"SweepStepTooLarge",
                 {"--sweep", "10000:20000:600000"},
                 "--sweep",
                 "STEP is not a whole number from 1 to 500000"},
        BadInput{"SweepFromTooSmall",
                 {"--sweep", "1:2:600000"},
                 "--sweep",
                 "FROM is not a whole number from 10000 to 500000"},
        BadInput{"SweepMalformed", {"--sweep", "10000-20000"}, "--sweep", kSweepForm},
        BadInput{"SweepWithFourParts", {"--sweep", "10000:20000:1:1"}, "--sweep", kSweepForm},
        BadInput{"AcresWithABlankWithin", {"--acres", "10 000"}, "--acres", kAcresRange},
        BadInput{"AcresHexadecimal", {"--acres", "0x2710"}, "--acres", kAcresRange},
        BadInput{"LairsLetters",
                 {"--acres", "10000", "--lairs", "many"},
                 "--lairs",
                 "a whole number from 0 to 1000"},
        BadInput{"RaceEmpty", {"--acres", "10000", "--race", ""}, "--race", "gin, broucek"},
        BadInput{"RaceTwice",
                 {"--acres", "10000", "--race", "gin", "--race", "obr"},
                 "--race was given twice ('gin', then 'obr')",
                 "gin, broucek"},
        BadInput{"NonMagePeopleOverflowing",
                 {"--acres", "10000", "--non-mage-people", "2147483648"},
                 "--non-mage-people",
                 kCountRange},
        BadInput{"SweepOverflowing", {"--sweep", "10000:99999999999:1000"}, "--sweep", kSweepForm},
        BadInput{"SweepNegativeStep", {"--sweep", "10000:20000:-1000"}, "--sweep", kSweepForm},
        BadInput{"CompareUnknownKind",
                 {"--acres", "10000", "--compare", "rasy"},
                 "--compare takes",
                 "one of races, facilities, research, all, not 'rasy'"},
        BadInput{"CompareKindInCapitals",
                 {"--acres", "10000", "--compare", "All"},
                 "--compare",
                 kCompareKinds},
        BadInput{"CompareEmpty", {"--acres", "10000", "--compare="}, "--compare", kCompareKinds},
        BadInput{
            "CompareWithoutAValue", {"--acres", "10000", "--compare"}, "--compare", kCompareKinds},
        BadInput{"CompareTwice",
                 {"--acres", "10000", "--compare", "races", "--compare", "all"},
                 "--compare was given twice ('races', then 'all')",
                 kCompareKinds},
        BadInput{"CompareWithAnEscape",
                 {"--acres", "10000", "--compare", "all\x1b[2J"},
                 "'all\\x1b[2J'",
                 kCompareKinds},
        BadInput{"CompareWithoutAcres", {"--compare", "all"}, kCompareGoesWith, "--sweep"},
        BadInput{"CompareWithSweep",
                 {"--sweep", "10000:20000:1000", "--compare", "all"},
                 kCompareGoesWith,
                 "not with --sweep or --grow-to"},
        BadInput{"CompareWithGrowTo",
                 {"--acres", "10000", "--grow-to", "20000", "--compare", "races"},
                 kCompareGoesWith,
                 "not with --sweep or --grow-to"},
        BadInput{
            "CsvWithoutCompare", {"--acres", "10000", "--csv"}, "--csv", "goes with --compare"},
        BadInput{"CsvWithSweep",
                 {"--sweep", "10000:20000:1000", "--csv"},
                 "--csv",
                 "a sweep writes CSV without it"},
        BadInput{"CsvWithJson",
                 {"--acres", "10000", "--compare", "all", "--csv", "--json"},
                 "--csv and --json",
                 "give one of them"},
        BadInput{"CsvWithAValue",
                 {"--acres", "10000", "--compare", "all", "--csv=yes"},
                 "--csv",
                 "takes no value, not 'yes'"},
        BadInput{"StrayArgument",
                 {"--acres", "10000", "extra"},
                 "unexpected argument 'extra'",
                 kOnlyOptions},
        BadInput{"StrayArgumentsInTypedOrder",
                 {"--acres", "50000", "extra1", "extra2", "extra3"},
                 "unexpected arguments 'extra1' 'extra2' 'extra3':",
                 kOnlyOptions},
        BadInput{"FiveStrayWordsAreAllNamed", StrayWords(5),
                 "unexpected arguments 'w1' 'w2' 'w3' 'w4' 'w5':", kOnlyOptions},
        BadInput{"SixStrayWordsNameFiveAndCountOne", StrayWords(6),
                 "unexpected arguments 'w1' 'w2' 'w3' 'w4' 'w5' and 1 more:", kOnlyOptions},
        BadInput{"TwentyThousandStrayWords", StrayWords(20000),
                 "unexpected arguments 'w1' 'w2' 'w3' 'w4' 'w5' and 19995 more:", kOnlyOptions},
        BadInput{
            "OwnBuildingsNegative",
            {"--acres", "10000", "--ley-lines", "-5", "--universities", "1", "--libraries", "1"},
            "--ley-lines",
            "a whole number from 0 to 500000"},
        BadInput{"OwnBuildingsOneOfThree",
                 {"--acres", "10000", "--libraries", "57"},
                 "--ley-lines, --universities and --libraries",
                 "go together: --ley-lines and --universities are missing"},
        BadInput{"OwnBuildingsBeyondTheLand",
                 {"--acres", "10000", "--ley-lines", "9000", "--universities", "800", "--libraries",
                  "51"},
                 "--lairs 150 take 10001 acres",
                 "more than --acres 10000"},
        BadInput{"OwnBuildingsWithPresets",
                 {"--acres", "10000", "--ley-lines", "2500", "--universities", "1574",
                  "--libraries", "57", "--preset-economic", "100"},
                 "--ley-lines, --universities and --libraries",
                 "do not go with --preset-houses and --preset-economic"},
        BadInput{"OwnBuildingsGrowingToASmallerLand",
                 {"--acres", "50000", "--ley-lines", "12737", "--universities", "7947",
                  "--libraries", "370", "--grow-to", "40000"},
                 "--grow-to",
                 "a land from 50000"},
        BadInput{"OwnBuildingsGrowingBeyondTheLargestLand",
                 {"--acres", "50000", "--ley-lines", "12737", "--universities", "7947",
                  "--libraries", "370", "--grow-to", "500001"},
                 "--grow-to",
                 "a whole number from 50000 to 500000"},
        BadInput{"OwnBuildingsWithACompare",
                 {"--acres", "50000", "--ley-lines", "12737", "--universities", "7947",
                  "--libraries", "370", "--compare", "races"},
                 "--ley-lines, --universities and --libraries",
                 "do not go with --compare"}),
    ::testing_support::NamedAfterRow());

// What the search found, not that no mix exists: its grid steps over some.
constexpr const char* kNoMix =
    ": the search found no mix of buildings that gives the mages any power with these settings";

// One run that ends without a mix. The same row serves the text test and the JSON test, so the
// line on stderr must be identical in both; --json changes only what goes to stdout.
struct NoResultRun {
  const char* name;
  std::vector<std::string> arguments;
  std::string line;      // the whole line on stderr
  nlohmann::json marks;  // what the JSON output must hold
};

QUORVEL_PRINT_ROWS_BY_NAME(NoResultRun)

// Every key of expected, at any depth, with its value.
void ExpectHolds(const nlohmann::json& printed, const nlohmann::json& expected,
                 const std::string& where = "") {
  // Only the keys of expected are visited, so the output may hold more than a row lists. The
  // prefix grows with each level, so a wrong figure inside to is reported as "to.houses".
  for (const auto& [key, value] : expected.items()) {
    // A fatal assertion is possible because the function returns void. It leaves just the current
    // call: after a missing key in a nested object the caller goes on with its next key.
    ASSERT_TRUE(printed.contains(key)) << where << key;
    // Objects are compared key by key and not as a whole, so a nested object may be partial too. A
    // null is not an object, so build: null falls through to the plain comparison and must be null
    // in the output.
    if (value.is_object()) {
      ExpectHolds(printed.at(key), value, where + key + ".");
    } else {
      EXPECT_EQ(printed.at(key), value) << where << key;
    }
  }
}

// Both tests below run for each row, first as the row stands and then with --json added.
class CliNoResult : public testing::TestWithParam<NoResultRun> {};

// No result panel of zeros: zeros would pass for a mix.
TEST_P(CliNoResult, PrintsNothingSaysSoOnOneLineAndExitsWith3) {
  const ProcessResult run = Cli(GetParam().arguments);
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Stdout, "");
  EXPECT_EQ(run.Stderr, GetParam().line);
}

// With --json the program still writes an object to stdout, though it exits with 3 and prints its
// line on stderr. A script can thus read found from the object as well as the exit code.
TEST_P(CliNoResult, GivesJsonThatSaysNoMixWasFoundAndExitsWith3) {
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.push_back("--json");
  const ProcessResult run = Cli(arguments);
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Stderr, GetParam().line);
  // Exactly one line break means one object on one line. It is checked before parsing so that
  // empty or broken output is shown as it is.
  ASSERT_EQ(std::count(run.Stdout.begin(), run.Stdout.end(), '\n'), 1) << run.Stdout;
  ExpectHolds(nlohmann::json::parse(run.Stdout), GetParam().marks);
}

// Builds the complete line with its line break. The shared text starts with its own colon, so
// lands must end without punctuation, and after is put in front of the line break. "10000 acres"
// gives "quorvel-magic-cli: no result at 10000 acres: the search found no mix" and so on.
std::string NoResultLine(const std::string& lands, const char* after = "") {
  return "quorvel-magic-cli: no result at " + lands + kNoMix + after + "\n";
}

// The figures of no result, as docs/command-line.md lists them: the land and its
// thousands, a ratio of "0" and every other figure but the evaluations 0.
nlohmann::json NoMixAt(int acres) {
  // The evaluations are left out on purpose, and ExpectHolds then does not look at them. Use the
  // overload below to fix that number too. The thousands come from integer division, 11000 / 1000
  // = 11.
  nlohmann::json figures = {
      {"found", false}, {"acres", acres}, {"thousands", acres / 1000}, {"ratio", "0"}};
  // These eleven with the four above and the evaluations make up the 16 fields of a result. The
  // fixed buildings are 0 as well, even where the run has its default lairs, because the figures
  // describe a mix and there is none.
  for (const char* zero : {"power", "mages", "scientists", "ley_lines", "universities", "libraries",
                           "houses", "towers", "labs", "fixed_buildings", "level"}) {
    figures[zero] = 0;
  }
  return figures;
}

// The same with the candidates evaluated before the search gave up: the
// search with preset houses evaluates none.
nlohmann::json NoMixAt(int acres, int evaluations) {
  nlohmann::json figures = NoMixAt(acres);
  figures["evaluations"] = evaluations;
  return figures;
}

// The first rows move round the point where preset houses leave no room: 10001 on 10000 acres,
// then exactly 10000 with the lairs set to 0. The rows with 2147483647 check that the largest
// accepted values give a plain "no result" and no overflow. In the grow-to rows 12000 houses do
// not work on 10000 acres but do on 50000, so the end with a mix is still printed in full while
// build is null; the line on stderr names the end that failed, or both.
INSTANTIATE_TEST_SUITE_P(
    Settings, CliNoResult,
    testing::Values(
        NoResultRun{"PresetHousesAboveTheLand",
                    {"--acres", "10000", "--preset-houses", "10001"},
                    NoResultLine("10000 acres"),
                    NoMixAt(10000, 0)},
        NoResultRun{"PresetHousesFillingTheLandWithoutLairs",
                    {"--acres", "10000", "--lairs", "0", "--preset-houses", "10000"},
                    NoResultLine("10000 acres"),
                    NoMixAt(10000)},
        NoResultRun{"LargestPresetHouses",
                    {"--acres", "10000", "--preset-houses", "2147483647"},
                    NoResultLine("10000 acres"),
                    NoMixAt(10000)},
        NoResultRun{"LargestPresetEconomic",
                    {"--acres", "10000", "--preset-economic", "2147483647"},
                    NoResultLine("10000 acres"),
                    NoMixAt(10000)},
        // The search finds none, although 1390/890/49 gives a power of 9777.
        NoResultRun{"NonMagePeopleWhereTheGridStepsOverAMix",
                    {"--acres", "10000", "--non-mage-people", "71984"},
                    NoResultLine("10000 acres"),
                    NoMixAt(10000)},
        NoResultRun{"LargestNonMagePeople",
                    {"--acres", "10000", "--non-mage-people", "2147483647"},
                    NoResultLine("10000 acres"),
                    NoMixAt(10000, 1155)},
        NoResultRun{"EverythingLargestOnTheLargestLand",
                    {"--acres", "500000", "--preset-houses", "2147483647", "--preset-economic",
                     "2147483647", "--non-mage-people", "2147483647"},
                    NoResultLine("500000 acres"),
                    NoMixAt(500000)},
        NoResultRun{
            "GrowingFromALandWithout",
            {"--acres", "10000", "--grow-to", "50000", "--preset-houses", "12000"},
            NoResultLine("10000 acres (the land to grow from)", ", so there is nothing to build"),
            {{"from", NoMixAt(10000)},
             {"to", {{"found", true}, {"acres", 50000}, {"houses", 12000}}},
             {"build", nullptr}}},
        NoResultRun{
            "GrowingDownToALandWithout",
            {"--acres", "50000", "--grow-to", "10000", "--preset-houses", "12000"},
            NoResultLine("10000 acres (the land to grow to)", ", so there is nothing to build"),
            {{"from", {{"found", true}, {"acres", 50000}}},
             {"to", NoMixAt(10000)},
             {"build", nullptr}}},
        NoResultRun{"GrowingWithoutAtEitherEnd",
                    {"--acres", "10000", "--grow-to", "11000", "--preset-houses", "12000"},
                    NoResultLine("10000 acres (the land to grow from) or at 11000 acres (the land "
                                 "to grow to)",
                                 ", so there is nothing to build"),
                    {{"from", NoMixAt(10000)}, {"to", NoMixAt(11000)}, {"build", nullptr}}}),
    ::testing_support::NamedAfterRow());

// One sweep in which some lands have no mix. The number of rows counts all lands, with or without
// a mix: (TO - FROM) / STEP + 1, so 10000:20000:500 gives 21.
struct SweepWithout {
  const char* name;
  std::vector<std::string> arguments;
  std::size_t rows;
  std::vector<int> without;  // the lands whose rows say found false
  std::string line;
};

QUORVEL_PRINT_ROWS_BY_NAME(SweepWithout)

class CliSweepWithout : public testing::TestWithParam<SweepWithout> {};

// Every CSV field of each row after the header, split at commas.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  // Skips the header, which the caller has to check for itself because it does not appear in the
  // result.
  std::size_t start = csv.find('\n') + 1;
  while (start < csv.size()) {
    const std::size_t end = csv.find('\n', start);
    std::vector<std::string> fields;
    // The test is <= and not <, so an empty last field is kept: for "a,\n" from reaches end after
    // the first field and one more, empty, field is added. For "a,b\n" the loop adds "a" and "b",
    // and from then stands at end + 1 and stops it.
    for (std::size_t from = start; from <= end;) {
      // The search for a comma does not know about rows, so for the last field it may find one in
      // the next row, or none at all. Taking the smaller of that and end closes the field at the
      // line break. Quotes get no special treatment, so this suits only values without commas.
      const std::size_t comma = std::min(csv.find(',', from), end);
      fields.push_back(csv.substr(from, comma - from));
      from = comma + 1;
    }
    rows.push_back(fields);
    start = end + 1;
  }
  return rows;
}

// The sweep goes on to its last size and keeps every row; a row without a
// mix says found false, one with a mix true, and the end says how many had
// none.
TEST_P(CliSweepWithout, KeepsEveryRowMarksThoseWithoutAndExitsWith3) {
  const ProcessResult run = Cli(GetParam().arguments);
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Stderr, GetParam().line);
  // Makes sure that the first line is the header, since CsvRows drops that line without looking at
  // it.
  ASSERT_TRUE(run.Stdout.starts_with("acres,")) << run.Stdout;
  const std::vector<std::vector<std::string>> rows = CsvRows(run.Stdout);
  ASSERT_EQ(rows.size(), GetParam().rows);
  std::vector<int> without;
  for (const std::vector<std::string>& row : rows) {
    // Fatal because the checks below index into the row; a short row would make row[1] read past
    // its end.
    ASSERT_EQ(row.size(), 16u);
    // By the header's order column 1 is the power and the last column is found. The two must agree
    // in both directions: false exactly when the power is 0.
    EXPECT_EQ(row.back(), row[1] == "0" ? "false" : "true") << row[0];
    // Lands are collected in output order, so the comparison at the end checks their order as well
    // as which ones they are.
    if (row.back() == "false") without.push_back(std::stoi(row[0]));
  }
  EXPECT_EQ(without, GetParam().without);
}

TEST_P(CliSweepWithout, MarksTheJsonLinesTheSameWay) {
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.push_back("--json");
  const ProcessResult run = Cli(arguments);
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Stderr, GetParam().line);
  std::vector<int> without;
  std::size_t lines = 0;
  for (std::size_t start = 0; start < run.Stdout.size(); ++lines) {
    const std::size_t end = run.Stdout.find('\n', start);
    const nlohmann::json row = nlohmann::json::parse(run.Stdout.substr(start, end - start));
    // The JSON counterpart of the CSV check: found must be true exactly when the power is not 0.
    // Here fields are read by name, so their order in the object does not matter.
    EXPECT_EQ(row.at("found"), row.at("power") != 0) << row.at("acres");
    // Relies on the JSON library's implicit conversions to bool and int. If found were written as
    // a string or a number, the conversion would throw and the test would fail.
    if (!row.at("found")) without.push_back(row.at("acres"));
    start = end + 1;
  }
  EXPECT_EQ(lines, GetParam().rows);
  EXPECT_EQ(without, GetParam().without);
}

// The two rows stand on either side of the limit of five named lands. Four failing lands are all
// listed; of eleven the first five are listed and the remaining 11 - 5 = 6 are counted. A land
// larger than the preset houses can still fail, as 13000 does with 12000 houses, so the list must
// come from a worked run and not from comparing the two numbers.
INSTANTIATE_TEST_SUITE_P(
    PresetHouses, CliSweepWithout,
    testing::Values(
        SweepWithout{"FourSmallestLands",
                     {"--sweep", "10000:20000:1000", "--preset-houses", "12000"},
                     11,
                     {10000, 11000, 12000, 13000},
                     "quorvel-magic-cli: no result at 4 of 11 land sizes (10000, 11000, 12000, "
                     "13000)" +
                         std::string(kNoMix) + "; their rows have found false\n"},
        SweepWithout{"ElevenLandsFiveNamed",
                     {"--sweep", "10000:20000:500", "--preset-houses", "13500"},
                     21,
                     {10000, 10500, 11000, 11500, 12000, 12500, 13000, 13500, 14000, 14500, 15000},
                     "quorvel-magic-cli: no result at 11 of 21 land sizes (10000, 10500, 11000, "
                     "11500, 12000 and 6 more)" +
                         std::string(kNoMix) + "; their rows have found false\n"}),
    ::testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
