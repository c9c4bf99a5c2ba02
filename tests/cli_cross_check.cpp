// The command line of another build against this one on a table of runs:
// an ARM64 build under qemu-aarch64, a Windows build under wine64, or a
// build with the software extended type, must give this build's figures to
// the last digit (field by field on the --json output), its text byte for
// byte under a Czech and a plain locale, its refusals, and its failure to
// write to a full disk, with the same exit codes and lines on stderr. The other command line comes
// as a command, its words split at blanks, in the environment variable QUORVEL_FOREIGN_CLI: for
// example "qemu-aarch64 -L /usr/aarch64-linux-gnu
// build-aarch64/cli/quorvel-magic-cli". Without it every row fails: a check
// that was not made must not pass. scripts/aarch64_check.sh and
// scripts/windows_check.sh run it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "locale_environment.h"
#include "row_names.h"
#include "run_process.h"

namespace quorvel {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildProcess;
using testing_support::CzechLocaleMissing;
using testing_support::kCzechLocale;
using testing_support::LocaleVariables;
using testing_support::ProcessResult;
using testing_support::RunProcess;
using testing_support::StdoutTo;

constexpr const char* kForeignVariable = "QUORVEL_FOREIGN_CLI";

std::vector<std::string> ForeignCommand() {
  const char* value = std::getenv(kForeignVariable);
  std::vector<std::string> words;
  std::istringstream stream(value == nullptr ? "" : value);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The other build's program and the words before the arguments (the
// emulator's, when it runs under one).
struct ForeignInvocation {
  std::string Program;
  std::vector<std::string> Arguments;
};

ForeignInvocation ForeignWith(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = ForeignCommand();
  const std::string program = command.front();
  command.erase(command.begin());
  command.insert(command.end(), arguments.begin(), arguments.end());
  return {program, command};
}

// The command line ends quietly with exit code 1 only when the reader of its
// standard output has gone, which no run of this table does: the harness
// reads every run to its end. Under wine a run very rarely ends so all the
// same (once in some thousand runs, the pipe reported broken by wine itself),
// so such a run is made once more, and said so; twice is a failure.
bool EndedAsIfItsReaderHadGone(const ProcessResult& run) {
  return run.ExitCode == 1 && run.Stderr.empty();
}

ProcessResult Foreign(const std::vector<std::string>& arguments) {
  const ForeignInvocation foreign = ForeignWith(arguments);
  ProcessResult run = RunProcess(foreign.Program, foreign.Arguments, std::chrono::seconds(300));
  if (EndedAsIfItsReaderHadGone(run)) {
    std::cerr << "the other build ended a run quietly with exit code 1, its output's reader "
                 "still there: the run is made once more\n";
    run = RunProcess(foreign.Program, foreign.Arguments, std::chrono::seconds(300));
  }
  return run;
}

#define ASSERT_FOREIGN_COMMAND_GIVEN()   \
  ASSERT_FALSE(ForeignCommand().empty()) \
      << kForeignVariable << " names no command line to compare with this build's"

// One JSON document a line: a run, a growth from one land to another, or a
// sweep's lines.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
  }
  return lines;
}

struct CrossRun {
  const char* name;
  std::vector<std::string> arguments;
};

QUORVEL_PRINT_ROWS_BY_NAME(CrossRun)

class OtherBuild : public testing::TestWithParam<CrossRun> {};

TEST_P(OtherBuild, GivesThisBuildsJsonFieldByField) {
  ASSERT_FOREIGN_COMMAND_GIVEN();
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.push_back("--json");
  const ProcessResult native = RunProcess(QUORVEL_CLI_PATH, arguments);
  const ProcessResult foreign = Foreign(arguments);
  // A run with no mix exits with 3 and says so in its JSON: the other build
  // must come to the same end.
  ASSERT_TRUE(native.ExitCode == 0 || native.ExitCode == 3) << native.Stderr;
  ASSERT_EQ(foreign.ExitCode, native.ExitCode) << foreign.Stderr;
  EXPECT_EQ(foreign.Stderr, native.Stderr);
  const std::vector<nlohmann::json> expected = JsonLines(native.Stdout);
  const std::vector<nlohmann::json> actual = JsonLines(foreign.Stdout);
  ASSERT_EQ(actual.size(), expected.size());
  ASSERT_FALSE(expected.empty());
  for (std::size_t line = 0; line < expected.size(); ++line) {
    const nlohmann::json want = expected[line].flatten();
    const nlohmann::json got = actual[line].flatten();
    EXPECT_EQ(got.size(), want.size()) << "line " << line;
    for (const auto& [field, value] : want.items()) {
      EXPECT_EQ(got.value(field, nlohmann::json()), value) << "line " << line << ", " << field;
    }
  }
}

std::vector<std::string> Args(std::initializer_list<const char*> words) {
  return {words.begin(), words.end()};
}

std::vector<CrossRun> Rows() {
  std::vector<CrossRun> rows;
  // Every race on the smallest and the largest land.
  const char* races[] = {"gin", "broucek", "lid", "skret", "trpos", "hobit", "nekro", "obr", "efl"};
  const char* small[] = {"Gin10k",   "Broucek10k", "Lid10k", "Skret10k", "Trpos10k",
                         "Hobit10k", "Nekro10k",   "Obr10k", "Efl10k"};
  const char* large[] = {"Gin500k",   "Broucek500k", "Lid500k", "Skret500k", "Trpos500k",
                         "Hobit500k", "Nekro500k",   "Obr500k", "Efl500k"};
  for (int i = 0; i < 9; ++i) {
    rows.push_back({small[i], Args({"--acres", "10000", "--race", races[i]})});
    rows.push_back({large[i], Args({"--acres", "500000", "--race", races[i]})});
  }
  const std::vector<CrossRun> more{
      // Sizes ending in 500, where the land in thousands rounds either way.
      {"Gin10500", Args({"--acres", "10500"})},
      {"Gin11500", Args({"--acres", "11500"})},
      {"Gin17500", Args({"--acres", "17500"})},
      {"Gin19500", Args({"--acres", "19500"})},
      {"Gin20500", Args({"--acres", "20500"})},
      {"Gin123457", Args({"--acres", "123457", "--lairs", "0"})},
      // Missing facilities, alone and together.
      {"ObrWithoutCanals", Args({"--acres", "23456", "--race", "obr", "--without", "kanaly"})},
      {"ObrWithoutCanalsAndNorak",
       Args({"--acres", "23456", "--race", "obr", "--without", "kanaly,norak"})},
      {"BroucekWithoutWatercourse",
       Args({"--acres", "14550", "--race", "broucek", "--without", "vodotok"})},
      // Races by their Czech names: the words reach the program whole, also
      // where the system's own code page has no room for them.
      {"BroucekByItsCzechName", Args({"--acres", "14550", "--race", "Brouček"})},
      {"SkretByItsCzechName", Args({"--acres", "40000", "--race", "Skřet"})},
      {"EflWithoutEverything",
       Args({"--acres", "50000", "--race", "efl", "--without", "kanaly,norak,vodarna,vodotok"})},
      {"HobitWithoutWaterworks",
       Args({"--acres", "77777", "--race", "hobit", "--without", "vodarna"})},
      // Research points.
      {"GinResearch", Args({"--acres", "10000", "--research", "yes"})},
      {"LidResearch31000", Args({"--acres", "31000", "--race", "lid", "--research", "yes"})},
      {"EflResearch500k", Args({"--acres", "500000", "--race", "efl", "--research", "yes"})},
      {"ObrResearchNoFacilities", Args({"--acres", "23456", "--race", "obr", "--research", "yes",
                                        "--without", "kanaly,norak,vodarna,vodotok"})},
      // Preset houses and economic buildings: the search with preset houses.
      {"PresetGin50k",
       Args({"--acres", "50000", "--preset-houses", "20000", "--preset-economic", "1000"})},
      {"PresetBroucek10k", Args({"--acres", "10000", "--race", "broucek", "--preset-houses", "3000",
                                 "--preset-economic", "200"})},
      {"PresetEflResearch", Args({"--acres", "120000", "--race", "efl", "--research", "yes",
                                  "--preset-houses", "40000", "--preset-economic", "5000"})},
      // People who are neither mages nor scientists.
      {"NonMagePeople", Args({"--acres", "10000", "--non-mage-people", "5000"})},
      {"NonMagePeopleLarge", Args({"--acres", "500000", "--non-mage-people", "1000000"})},
      {"NonMagePeopleMostOfThePopulation",
       Args({"--acres", "10000", "--non-mage-people", "60000"})},
      // Beyond the population: candidates whose arithmetic is undefined.
      {"NonMagePeopleBeyondThePopulation",
       Args({"--acres", "10000", "--non-mage-people", "100000000"})},
      {"PresetWithNonMagePeople", Args({"--acres", "60000", "--preset-houses", "25000",
                                        "--preset-economic", "800", "--non-mage-people", "3000"})},
      // A power below a ten-thousandth of the land: a ratio with an exponent.
      {"RatioWithAnExponent",
       Args({"--acres", "300000", "--preset-houses", "100000", "--non-mage-people", "1589500"})},
      // A growth from one land to another, and a short sweep.
      {"GrowTo50k", Args({"--acres", "10000", "--grow-to", "50000"})},
      {"GrowDownToEfl", Args({"--acres", "300000", "--grow-to", "17500", "--race", "efl"})},
      {"Sweep", Args({"--sweep", "10000:13000:500"})},
      {"SweepObrResearch",
       Args({"--sweep", "19000:21000:500", "--race", "obr", "--research", "yes"})},
      // The gub's own buildings: how good they are, what to build without
      // razing them (the search that keeps them, its bounds in hardware
      // doubles, its answer in the model's arithmetic), and a build plan.
      {"OwnGubGin10k", Args({"--acres", "10000", "--ley-lines", "2500", "--universities", "1600",
                             "--libraries", "100"})},
      {"OwnGubWithoutResult", Args({"--acres", "10000", "--ley-lines", "5500", "--universities",
                                    "4000", "--libraries", "300"})},
      {"OwnGubGrowBroucekResearch",
       Args({"--acres", "20000", "--race", "broucek", "--research", "yes", "--ley-lines", "10000",
             "--universities", "6000", "--libraries", "150", "--grow-to", "21000"})},
      {"OwnGubGrowTo500k", Args({"--acres", "490000", "--ley-lines", "125626", "--universities",
                                 "78197", "--libraries", "3737", "--grow-to", "500000"})},
      {"OwnGubBuildPlanEfl",
       Args({"--sweep", "30000:33000:1000", "--race", "efl", "--non-mage-people", "2000",
             "--ley-lines", "7000", "--universities", "4500", "--libraries", "200"})},
  };
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

INSTANTIATE_TEST_SUITE_P(CrossTable, OtherBuild, testing::ValuesIn(Rows()),
                         ::testing_support::NamedAfterRow());

// The text a player reads, under the locale the row names: the ratio and a
// comparison's percent with that locale's decimal separator.
struct TextRun {
  const char* name;
  const char* locale;  // LC_ALL for both builds
  std::vector<std::string> arguments;
  const char* shows;  // a piece this build's text must hold; "" for none
};

QUORVEL_PRINT_ROWS_BY_NAME(TextRun)

class OtherBuildText : public testing::TestWithParam<TextRun> {};

TEST_P(OtherBuildText, WritesThisBuildsTextByteForByte) {
  ASSERT_FOREIGN_COMMAND_GIVEN();
  ASSERT_EQ(CzechLocaleMissing(), "");
  const LocaleVariables locale(LocaleVariables::Assignments{{"LC_ALL", GetParam().locale}});
  const ProcessResult native = RunProcess(QUORVEL_CLI_PATH, GetParam().arguments);
  const ProcessResult foreign = Foreign(GetParam().arguments);
  ASSERT_EQ(native.ExitCode, 0) << native.Stderr;
  EXPECT_NE(native.Stdout.find(GetParam().shows), std::string::npos) << native.Stdout;
  EXPECT_EQ(foreign.ExitCode, native.ExitCode) << foreign.Stderr;
  EXPECT_EQ(foreign.Stderr, native.Stderr);
  EXPECT_EQ(foreign.Stdout, native.Stdout);
}

INSTANTIATE_TEST_SUITE_P(
    CrossTable, OtherBuildText,
    testing::Values(
        TextRun{"Gin10kCzech", kCzechLocale, Args({"--acres", "10000"}), "1:36,917 ."},
        TextRun{"Gin10kPlain", "C.UTF-8", Args({"--acres", "10000"}), "1:36.917 ."},
        TextRun{"GrowToCzech", kCzechLocale, Args({"--acres", "50000", "--grow-to", "60000"}),
                "Siločáry : +2622"},
        TextRun{"CompareResearchCzech", kCzechLocale,
                Args({"--acres", "500000", "--without", "kanaly,norak", "--compare", "research"}),
                ","},
        TextRun{"CompareFacilitiesCsv", kCzechLocale,
                Args({"--acres", "30000", "--compare", "facilities", "--csv"}), "variant,"},
        TextRun{"SweepCsv", kCzechLocale, Args({"--sweep", "10000:12000:1000"}), "acres,"},
        TextRun{"Help", kCzechLocale, Args({"--help"}), "Usage: quorvel-magic-cli"}),
    ::testing_support::NamedAfterRow());

// A command line the program refuses: nothing on stdout, exit code 2 and
// the one line saying why, the same in both builds.
class OtherBuildRefusal : public testing::TestWithParam<CrossRun> {};

TEST_P(OtherBuildRefusal, RefusesWithThisBuildsLine) {
  ASSERT_FOREIGN_COMMAND_GIVEN();
  const ProcessResult native = RunProcess(QUORVEL_CLI_PATH, GetParam().arguments);
  const ProcessResult foreign = Foreign(GetParam().arguments);
  ASSERT_EQ(native.ExitCode, 2) << native.Stderr;
  EXPECT_EQ(foreign.ExitCode, native.ExitCode) << foreign.Stderr;
  EXPECT_EQ(foreign.Stderr, native.Stderr);
  EXPECT_EQ(foreign.Stdout, "");
}

INSTANTIATE_TEST_SUITE_P(
    CrossTable, OtherBuildRefusal,
    testing::Values(
        CrossRun{"NoArguments", Args({})}, CrossRun{"LandBelowTheLimit", Args({"--acres", "9999"})},
        CrossRun{"LandNoNumber", Args({"--acres", "250.000"})},
        CrossRun{"UnknownRace", Args({"--acres", "10000", "--race", "drak"})},
        CrossRun{"CzechNameMisspelt", Args({"--acres", "10000", "--race", "Broučci"})},
        CrossRun{"UnknownFacility", Args({"--acres", "10000", "--without", "kanaly,most"})},
        CrossRun{"ResearchNeitherYesNorNo", Args({"--acres", "10000", "--research", "ano"})},
        CrossRun{"NegativeNonMagePeople", Args({"--acres", "10000", "--non-mage-people", "-1"})},
        CrossRun{"SweepNoRange", Args({"--sweep", "10000-20000"})},
        CrossRun{"CompareWithSweep", Args({"--sweep", "10000:20000:1000", "--compare", "races"})},
        CrossRun{"CsvWithJson",
                 Args({"--acres", "10000", "--compare", "races", "--csv", "--json"})},
        CrossRun{"OptionTwice", Args({"--acres", "10000", "--acres", "20000"})},
        CrossRun{"UnexpectedWords", Args({"--acres", "10000", "a", "b\x1b", "c\n"})},
        CrossRun{"ControlCharacterTyped", Args({"--acres",
                                                "10\x1b"
                                                "000"})}),
    ::testing_support::NamedAfterRow());

// Output that cannot be written: a full disk ends both builds with exit
// code 1 and the same line naming the reason. (A closed stdout is no row:
// under an emulator the descriptor is not closed for the program, as wine
// and qemu take it for files of their own; the command line's own tests
// close it for the build they test.)
struct LostOutputRun {
  const char* name;
  StdoutTo stdoutTo;
  std::vector<std::string> arguments;
};

QUORVEL_PRINT_ROWS_BY_NAME(LostOutputRun)

ChildEnd RunTo(const std::string& program, const std::vector<std::string>& arguments,
               StdoutTo stdoutTo) {
  ChildProcess child(program, arguments, {stdoutTo});
  return child.Wait(std::chrono::seconds(300));
}

class OtherBuildLostOutput : public testing::TestWithParam<LostOutputRun> {};

TEST_P(OtherBuildLostOutput, FailsWithThisBuildsExitCodeAndLine) {
  ASSERT_FOREIGN_COMMAND_GIVEN();
  const ChildEnd native = RunTo(QUORVEL_CLI_PATH, GetParam().arguments, GetParam().stdoutTo);
  const ForeignInvocation foreign = ForeignWith(GetParam().arguments);
  const ChildEnd other = RunTo(foreign.Program, foreign.Arguments, GetParam().stdoutTo);
  ASSERT_TRUE(native.Ended && other.Ended);
  ASSERT_EQ(native.ExitCode, 1) << native.Stderr;
  EXPECT_EQ(other.ExitCode, native.ExitCode) << other.Stderr;
  EXPECT_EQ(other.Stderr, native.Stderr);
}

INSTANTIATE_TEST_SUITE_P(CrossTable, OtherBuildLostOutput,
                         testing::Values(LostOutputRun{"RunToAFullDisk", StdoutTo::FullDevice,
                                                       Args({"--acres", "50000"})},
                                         LostOutputRun{"JsonToAFullDisk", StdoutTo::FullDevice,
                                                       Args({"--acres", "50000", "--json"})},
                                         LostOutputRun{"SweepToAFullDisk", StdoutTo::FullDevice,
                                                       Args({"--sweep", "10000:20000:1000"})},
                                         LostOutputRun{"HelpToAFullDisk", StdoutTo::FullDevice,
                                                       Args({"--help"})}),
                         ::testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
