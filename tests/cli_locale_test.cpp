// The command line's ratio under the real locales a player's session may
// have: the decimal comma of cs_CZ.UTF-8, the full stop of C.UTF-8, chosen by
// LC_ALL, LC_NUMERIC or LANG in their usual order of precedence.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "locale_environment.h"
#include "row_names.h"
#include "run_process.h"

namespace quorvel {
namespace {

using testing_support::CzechLocaleMissing;
using testing_support::LocaleVariables;
using testing_support::ProcessResult;
using testing_support::RunProcess;

constexpr const char* kCzech = testing_support::kCzechLocale;
// The power of 369175 and the ratio of 36.917 expected below belong to exactly these arguments, so
// changing the land or the lairs calls for new expected figures.
const std::vector<std::string> kGin10k{"--acres", "10000", "--lairs", "150"};

class CliLocale : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so a machine without the Czech locale
  // reports that reason and not a puzzling mismatch of separators.
  void SetUp() override { ASSERT_EQ(CzechLocaleMissing(), ""); }

  static ProcessResult Run(const LocaleVariables::Assignments& locale,
                           const std::vector<std::string>& arguments = kGin10k) {
    // Needs a name: as a local it lives until RunProcess has returned, while an unnamed temporary
    // would be destroyed before the program starts.
    const LocaleVariables variables(locale);
    return RunProcess(QUORVEL_CLI_PATH, arguments);
  }
};

// getline drops the newline and adds no empty line after a final one, so "a\nb\n" gives "a" and
// "b", and back() is the last line printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct LocaleRow {
  const char* name;
  LocaleVariables::Assignments variables;
  // Compared with the whole last line of the output, so a change of wording fails the rows as well
  // as a wrong separator.
  const char* ratioLine;
};

QUORVEL_PRINT_ROWS_BY_NAME(LocaleRow)

class CliRatioLine : public CliLocale, public testing::WithParamInterface<LocaleRow> {};

TEST_P(CliRatioLine, UsesTheSeparatorOfTheLocaleInForce) {
  const ProcessResult run = Run(GetParam().variables);
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_EQ(run.Stderr, "");
  const std::vector<std::string> lines = Lines(run.Stdout);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), GetParam().ratioLine);
}

// Where variables compete, the one that should lose asks for the other separator, so a wrong order
// shows: LANG=C.UTF-8 with a Czech LC_NUMERIC must give 36,917, and LC_ALL=C.UTF-8 over two Czech
// settings must give 36.917. With nothing assigned the full stop is expected.
INSTANTIATE_TEST_SUITE_P(
    Gin10k, CliRatioLine,
    testing::Values(
        LocaleRow{"CzechByLcAll",
                  {{"LC_ALL", kCzech}},
                  "Tato síla odpovídá poměru nazbrojení 1:36,917 ."},
        LocaleRow{"CUtf8ByLcAll",
                  {{"LC_ALL", "C.UTF-8"}},
                  "Tato síla odpovídá poměru nazbrojení 1:36.917 ."},
        LocaleRow{
            "CzechByLang", {{"LANG", kCzech}}, "Tato síla odpovídá poměru nazbrojení 1:36,917 ."},
        LocaleRow{"CzechNumbersInACUtf8Session",
                  {{"LANG", "C.UTF-8"}, {"LC_NUMERIC", kCzech}},
                  "Tato síla odpovídá poměru nazbrojení 1:36,917 ."},
        LocaleRow{"LcAllCUtf8OverCzechLang",
                  {{"LANG", kCzech}, {"LC_NUMERIC", kCzech}, {"LC_ALL", "C.UTF-8"}},
                  "Tato síla odpovídá poměru nazbrojení 1:36.917 ."},
        LocaleRow{"NoLocaleChosen", {}, "Tato síla odpovídá poměru nazbrojení 1:36.917 ."}),
    ::testing_support::NamedAfterRow());

// Only the ratio follows the locale: the counts and the power are written
// without grouping in every locale.
TEST_F(CliLocale, CzechChangesNothingButTheRatiosSeparator) {
  const ProcessResult czech = Run({{"LC_ALL", kCzech}});
  const ProcessResult plain = Run({{"LC_ALL", "C.UTF-8"}});
  ASSERT_EQ(czech.ExitCode, 0) << czech.Stderr;
  ASSERT_EQ(plain.ExitCode, 0) << plain.Stderr;
  std::vector<std::string> czechLines = Lines(czech.Stdout);
  std::vector<std::string> plainLines = Lines(plain.Stdout);
  ASSERT_EQ(czechLines.size(), plainLines.size());
  ASSERT_FALSE(czechLines.empty());
  // The ratio is the last line, so dropping it leaves the part that must match. The assertions
  // above ensure that neither list is empty, as pop_back requires.
  czechLines.pop_back();
  plainLines.pop_back();
  EXPECT_EQ(czechLines, plainLines);
  // Equality alone would also hold if both runs grouped their digits alike, so the plain form of
  // the power is checked too.
  EXPECT_NE(std::find(czechLines.begin(), czechLines.end(), "sílu 369175 ."), czechLines.end());
}

// JSON is read by programs, which expect a full stop whatever the player's
// locale.
TEST_F(CliLocale, JsonKeepsTheFullStopUnderCzech) {
  std::vector<std::string> arguments = kGin10k;
  arguments.push_back("--json");
  const ProcessResult run = Run({{"LC_ALL", kCzech}}, arguments);
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  // The ratio is a JSON string, so its digits are compared exactly, with no rounding through a
  // floating-point number.
  EXPECT_EQ(nlohmann::json::parse(run.Stdout).at("ratio"), "36.917");
}

// The comparison's percent is read as the ratio is: with the locale's
// separator in the table, with a full stop where programs read it.
TEST_F(CliLocale, ComparisonsPercentFollowsTheLocaleInTheTableOnly) {
  std::vector<std::string> arguments = kGin10k;
  arguments.insert(arguments.end(), {"--compare", "research"});
  const ProcessResult table = Run({{"LC_ALL", kCzech}}, arguments);
  ASSERT_EQ(table.ExitCode, 0) << table.Stderr;
  EXPECT_NE(table.Stdout.find("  -12175     -3,3  "), std::string::npos) << table.Stdout;
  EXPECT_NE(table.Stdout.find("      0      0,0  "), std::string::npos) << table.Stdout;
  arguments.push_back("--csv");
  const ProcessResult csv = Run({{"LC_ALL", kCzech}}, arguments);
  ASSERT_EQ(csv.ExitCode, 0) << csv.Stderr;
  EXPECT_TRUE(csv.Stdout.ends_with(",true,-12175,-3.3\n")) << csv.Stdout;
}

// The share of the best's power is written as the ratio is, with the
// locale's decimal separator.
TEST_F(CliLocale, WritesTheShareOfTheBestsPowerWithTheSeparatorOfTheLocale) {
  const ProcessResult run = Run(
      {{"LC_ALL", kCzech}},
      {"--acres", "10000", "--ley-lines", "2500", "--universities", "1600", "--libraries", "100"});
  ASSERT_EQ(run.ExitCode, 0) << run.Stderr;
  const std::vector<std::string> lines = Lines(run.Stdout);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Tvůj gub má 99,9 % síly nejlepšího mixu ."),
            lines.end())
      << run.Stdout;
}

}  // namespace
}  // namespace quorvel
