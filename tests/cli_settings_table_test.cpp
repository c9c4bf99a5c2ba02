// The command line made from the settings table: its help says every
// setting's limits, keys and default as the table has them, and a settings
// value written the command line's way reads back as the same settings.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/option_specs.h"
#include "row_names.h"
#include "settings/link_text.h"
#include "settings/option_form.h"
#include "settings/setting_rules.h"
#include "settings/settings_query.h"
#include "settings/settings_table.h"

namespace quorvel {
namespace {

using settings::Setting;
using settings::SettingKind;

// The help's text with its lines joined, as a reader takes a wrapped line.
std::string JoinedHelp() {
  // Each line loses its indent and gets one blank in front, so a phrase broken over two lines,
  // such as "0 or" and "more", can be found as "0 or more". The text also starts with a blank,
  // which lets a search for a word between blanks match at the very beginning.
  std::string joined;
  std::istringstream lines(cli::HelpText());
  for (std::string line; std::getline(lines, line);) {
    const std::size_t text = line.find_first_not_of(' ');
    // An empty line has no first character to cut from, and substr would throw on npos, so it adds
    // just the blank.
    joined += " " + (text == std::string::npos ? "" : line.substr(text));
  }
  return joined;
}

TEST(CliHelp, SaysEverySettingsLimitsKeysAndDefaultAsTheTableHasThem) {
  const std::string help = JoinedHelp();
  for (const Setting& setting : settings::SettingsTable()) {
    // A setting without an option of its own must not be named in the help at all, and there is
    // nothing further to check for it.
    if (!setting.OwnOption) {
      EXPECT_EQ(help.find(settings::OptionName(setting.Key)), std::string::npos) << setting.Key;
      continue;
    }
    // The blanks on both sides keep a longer option that merely begins with the same letters from
    // counting as this one.
    EXPECT_NE(help.find(" " + settings::OptionName(setting.Key) + " "), std::string::npos)
        << setting.Key;
    // The phrases the help owes this setting are gathered first and looked for together below.
    std::vector<std::string> said;
    // A range is written with two dots, so limits of 0 and 500000 give "0..500000". The largest
    // 32-bit number stands for no upper limit and is written as "or more".
    if (setting.Kind == SettingKind::WholeNumber) {
      said.push_back(std::to_string(setting.Smallest) +
                     (setting.Largest == std::numeric_limits<std::int32_t>::max()
                          ? " or more"
                          : ".." + std::to_string(setting.Largest)));
    } else {
      // A setting that is not a number has to show the key of every choice it offers.
      for (const settings::Choice& choice : setting.Choices) said.emplace_back(choice.Key);
    }
    // No default is looked for on the land, on a setting written as a switch or on one that is a
    // list.
    if (setting.Key != cli::kLandKey && setting.Switch.empty() &&
        setting.Kind != SettingKind::ListOf) {
      said.push_back("(default " + settings::ValueText(setting, setting.Default()) + ")");
    }
    for (const std::string& words : said) {
      EXPECT_NE(help.find(words), std::string::npos) << setting.Key << ": " << words;
    }
  }
}

// The limit is 79, which leaves the last of 80 columns free. The size is in bytes, so a letter
// that takes two bytes in UTF-8 counts twice.
TEST(CliHelp, StaysWithinEightyColumns) {
  std::istringstream lines(cli::HelpText());
  for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
}

// The arguments of a command line's text, split at its blanks.
std::vector<std::string> Arguments(const std::string& text) {
  // The program's name goes first, where ParseCommandLine expects it. The split knows no quoting,
  // which is enough as long as no value in the text contains a blank.
  std::vector<std::string> arguments{cli::kProgram};
  std::istringstream words(text);
  for (std::string word; words >> word;) arguments.push_back(word);
  return arguments;
}

// The change is applied to the default settings, so a row states just what differs from them.
struct WrittenSettings {
  const char* name;
  std::function<void(GubSettings&)> change;
};

QUORVEL_PRINT_ROWS_BY_NAME(WrittenSettings)

class CliOptionForm : public testing::TestWithParam<WrittenSettings> {};

// The round trip runs from the settings to the command line's text, through its arguments and the
// parser, to the settings of a run. Anything the text leaves out comes back as a default, so a
// lost value differs from the one the row has set.
TEST_P(CliOptionForm, ReadsBackAsTheSameSettings) {
  GubSettings gub = settings::DefaultSettings();
  GetParam().change(gub);
  const cli::ParsedCommandLine parsed =
      cli::ParseCommandLine(Arguments(settings::CommandLineText(gub)));
  ASSERT_TRUE(parsed.Options.has_value()) << parsed.Stderr;
  const OptimiserSettings& read = parsed.Options->Settings;
  // The comparison is made on the settings a run takes, which ForRun derives from the gub's. The
  // gub's own buildings are not among the fields below; ReadsBackTheGubsOwnBuildings compares
  // those.
  const OptimiserSettings expected = ForRun(gub);
  EXPECT_EQ(read.Acres, expected.Acres);
  EXPECT_EQ(read.DragonLairs, expected.DragonLairs);
  EXPECT_EQ(read.UsePresetBuildings, expected.UsePresetBuildings);
  EXPECT_EQ(read.PresetHouses, expected.PresetHouses);
  EXPECT_EQ(read.PresetEconomicBuildings, expected.PresetEconomicBuildings);
  EXPECT_EQ(read.UseNonMagePeople, expected.UseNonMagePeople);
  EXPECT_EQ(read.NonMagePeople, expected.NonMagePeople);
  EXPECT_EQ(read.Coefficients, expected.Coefficients);
  EXPECT_EQ(read.ScienceMode, expected.ScienceMode);
}

// Each row moves settings away from their defaults, since a setting left at its default would read
// back right even if it were never written. No lairs, against a default of 150, shows that a zero
// is written as a value and not dropped as unset.
INSTANTIATE_TEST_SUITE_P(
    Values, CliOptionForm,
    testing::Values(WrittenSettings{"Defaults", [](GubSettings&) {}},
                    WrittenSettings{"ObrWithoutCanalsAndNorakWithResearch",
                                    [](GubSettings& s) {
                                      s.Race = Race::Obr;
                                      s.Facilities.Canals = s.Facilities.Norak = false;
                                      s.ScienceMode = ResearchMode::ProducePoints;
                                    }},
                    WrittenSettings{"PresetsAndNonMagePeople",
                                    [](GubSettings& s) {
                                      s.Acres = 120000;
                                      s.DragonLairs = 0;
                                      s.UsePresetBuildings = true;
                                      s.PresetHouses = 60000;
                                      s.PresetEconomicBuildings = 800;
                                      s.UseNonMagePeople = true;
                                      s.NonMagePeople = 50000;
                                    }},
                    WrittenSettings{"EveryFacilityMissing",
                                    [](GubSettings& s) {
                                      s.Race = Race::Efl;
                                      s.Facilities = {false, false, false, false};
                                    }},
                    WrittenSettings{"TheGubsOwnBuildings",
                                    [](GubSettings& s) {
                                      // The land is set along with the buildings because they are
                                      // checked against it: 2,500, 1,574 and 57 with 150 lairs
                                      // take 4,281 of the 10,000 acres.
                                      s.Acres = 10000;
                                      s.Own = {true, {2500, 1574, 57}};
                                    }}),
    ::testing_support::NamedAfterRow());

TEST(CliOptionForm, ReadsBackTheGubsOwnBuildings) {
  GubSettings gub = settings::DefaultSettings();
  gub.Own = {true, {12000, 8000, 0}};
  const cli::ParsedCommandLine parsed =
      cli::ParseCommandLine(Arguments(settings::CommandLineText(gub)));
  ASSERT_TRUE(parsed.Options.has_value()) << parsed.Stderr;
  // Here the whole gub is compared, not the settings of a run, so the three counts and the mark
  // that they were given must survive as well.
  EXPECT_EQ(parsed.Options->Gub, gub);
  // Land, lairs, race and research are written even at their defaults. The libraries are written
  // although they are 0, because the three counts go together and a text without one of them would
  // be refused.
  EXPECT_EQ(settings::CommandLineText(gub),
            "--acres 50000 --lairs 150 --race gin --research no --ley-lines 12000 "
            "--universities 8000 --libraries 0");
}

// The gub's buildings refused alike by the command line, the web page's
// module (which reads the settings as one query) and its link, which says
// why with the command line's line and opens all the same: a value refused
// becomes its nearer limit or 0, as any count does, and buildings that break
// a rule between settings are left out.
struct OwnBuildingsRefused {
  const char* name;
  // A list of pairs and not a map, so that the settings reach the command line, the query and the
  // link in the order written here.
  std::vector<std::pair<std::string, std::string>> settings;  // key and value
  const char* key;                                            // the setting the refusal names
  std::string message;
  const char* linkUses = "";  // the value the link uses for it; "" where it leaves them out
};

QUORVEL_PRINT_ROWS_BY_NAME(OwnBuildingsRefused)

class OwnBuildingsRefusedAlike : public testing::TestWithParam<OwnBuildingsRefused> {};

// Writes the pairs as one text with the separator between them and none at the ends: with "=" and
// "&", acres 10000 and ley-lines -1 become "acres=10000&ley-lines=-1".
std::string Joined(const std::vector<std::pair<std::string, std::string>>& pairs,
                   const char* equals, const char* between) {
  std::string text;
  for (const auto& [key, value] : pairs) {
    if (!text.empty()) text += between;
    text.append(key).append(equals).append(value);
  }
  return text;
}

// One row goes in three ways, and the same message has to come out of each. The command line adds
// the program's name and a newline around it, the module throws it with the key, and the link
// records it as a correction.
TEST_P(OwnBuildingsRefusedAlike, ByTheCommandLineTheModuleAndTheLink) {
  std::vector<std::string> arguments{cli::kProgram};
  for (const auto& [key, value] : GetParam().settings) {
    arguments.push_back("--" + key);
    arguments.push_back(value);
  }
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(arguments);
  EXPECT_EQ(parsed.ExitCode, cli::kExitUsage);
  EXPECT_EQ(parsed.Stderr, std::string(cli::kProgram) + ": " + GetParam().message + "\n");

  try {
    settings::ReadSettingsQuery(Joined(GetParam().settings, "=", "&"),
                                settings::BadValues::Refused);
    // Reached when the query was taken without an exception, which must not pass unnoticed.
    ADD_FAILURE() << "the module's reading took it";
  } catch (const settings::SettingRefused& e) {
    EXPECT_EQ(e.Key(), GetParam().key);
    EXPECT_EQ(e.what(), GetParam().message);
  }

  const settings::LinkReading link =
      settings::ReadLink("#" + Joined(GetParam().settings, "=", "&"));
  const std::string used = GetParam().linkUses;
  // An empty expected value means that the link drops all three buildings. Otherwise they stay
  // given, with the refused count replaced.
  EXPECT_EQ(link.Link.Settings.Own.Given, !used.empty());
  // Buildings left out must leave no counts behind, not even the ones that were fine by
  // themselves.
  if (used.empty()) {
    EXPECT_EQ(link.Link.Settings.Own.Mix, BuildingMix{});
  }
  // One mistake gives one correction, also where a rule involves several settings. It stops the
  // test here because the lines below read the first entry.
  ASSERT_EQ(link.Corrections.size(), 1u);
  EXPECT_EQ(link.Corrections[0].Key, GetParam().key);
  EXPECT_EQ(link.Corrections[0].Used, used);
  EXPECT_EQ(link.Corrections[0].Message, GetParam().message);
}

// The words that open each refusal of a rule between settings; a bad value in a single count is
// reported under that option's own name instead.
constexpr const char* kOwnBuildings =
    "--ley-lines, --universities and --libraries (the buildings the gub has)";

// The first two rows break a single value: -1 is a number out of range, 57.5 is no whole number,
// and the link uses 0 for either. The others break a rule between settings, and the key is the
// first of the three buildings that was given. Both land rows are one acre over: 5500 + 4000 + 351
// + 150 is 10001, with the default lairs counted though the row does not name them, and 5000 +
// 4000 + 1 + 1000 is 10001 too.
INSTANTIATE_TEST_SUITE_P(
    Hostile, OwnBuildingsRefusedAlike,
    testing::Values(
        OwnBuildingsRefused{
            "ANegativeCount",
            {{"acres", "10000"}, {"ley-lines", "-1"}, {"universities", "0"}, {"libraries", "0"}},
            "ley-lines",
            "--ley-lines takes a whole number from 0 to 500000, not '-1' (out of range)",
            "0"},
        OwnBuildingsRefused{"ACountThatIsNoNumber",
                            {{"acres", "10000"},
                             {"ley-lines", "2500"},
                             {"universities", "1574"},
                             {"libraries", "57.5"}},
                            "libraries",
                            "--libraries takes a whole number from 0 to 500000, not '57.5'",
                            "0"},
        OwnBuildingsRefused{"MoreThanTheLand",
                            {{"acres", "10000"},
                             {"ley-lines", "5500"},
                             {"universities", "4000"},
                             {"libraries", "351"}},
                            "ley-lines",
                            std::string(kOwnBuildings) +
                                " and --lairs 150 take 10001 acres, more than --acres 10000"},
        OwnBuildingsRefused{"MoreThanTheLandWithTheLairs",
                            {{"acres", "10000"},
                             {"lairs", "1000"},
                             {"ley-lines", "5000"},
                             {"universities", "4000"},
                             {"libraries", "1"}},
                            "ley-lines",
                            std::string(kOwnBuildings) +
                                " and --lairs 1000 take 10001 acres, more than --acres 10000"},
        OwnBuildingsRefused{
            "OneOfTheThree",
            {{"acres", "10000"}, {"universities", "1574"}},
            "universities",
            std::string(kOwnBuildings) + " go together: --ley-lines and --libraries are missing"},
        OwnBuildingsRefused{"TwoOfTheThree",
                            {{"acres", "10000"}, {"ley-lines", "2500"}, {"libraries", "57"}},
                            "ley-lines",
                            std::string(kOwnBuildings) + " go together: --universities is missing"},
        OwnBuildingsRefused{"WithPresetBuildings",
                            {{"acres", "10000"},
                             {"preset-houses", "3000"},
                             {"ley-lines", "2500"},
                             {"universities", "1574"},
                             {"libraries", "57"}},
                            "ley-lines",
                            std::string(kOwnBuildings) +
                                " do not go with --preset-houses and --preset-economic: give one "
                                "or the other"}),
    ::testing_support::NamedAfterRow());

// With the gub's buildings a target below its land would raze them: the
// command line refuses it and the link uses a target above, both with the
// same line; a target beyond the largest land is refused as ever.
struct TargetRefused {
  const char* name;
  const char* target;
  // The nearer end of the allowed range, which the link takes in place of the refused target.
  std::int32_t usedByTheLink;
  std::string message;
};

QUORVEL_PRINT_ROWS_BY_NAME(TargetRefused)

class OwnBuildingsTarget : public testing::TestWithParam<TargetRefused> {};

// The buildings are fine here and the target alone is refused, so the link has to keep them as
// given and correct nothing but grow-to.
TEST_P(OwnBuildingsTarget, IsRefusedAlikeByTheCommandLineAndTheLink) {
  const std::vector<std::string> arguments{
      cli::kProgram, "--acres",     "50000", "--ley-lines", "12737",          "--universities",
      "7947",        "--libraries", "370",   "--grow-to",   GetParam().target};
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(arguments);
  EXPECT_EQ(parsed.ExitCode, cli::kExitUsage);
  EXPECT_EQ(parsed.Stderr, std::string(cli::kProgram) + ": " + GetParam().message + "\n");

  const settings::LinkReading link = settings::ReadLink(
      std::string("#acres=50000&ley-lines=12737&universities=7947&libraries=370&grow-to=") +
      GetParam().target);
  EXPECT_TRUE(link.Link.Settings.Own.Given);
  EXPECT_EQ(link.Link.GrowTo, GetParam().usedByTheLink);
  ASSERT_EQ(link.Corrections.size(), 1u);
  EXPECT_EQ(link.Corrections[0].Key, "grow-to");
  EXPECT_EQ(link.Corrections[0].Message, GetParam().message);
}

// Each target misses its limit by one. The range starts at the gub's own 50,000 acres in both
// messages, but the reason about razing is given just for the target below it.
INSTANTIATE_TEST_SUITE_P(
    Hostile, OwnBuildingsTarget,
    testing::Values(
        TargetRefused{"BelowTheGubsLand", "49999", 50000,
                      "--grow-to takes a land from 50000 (--acres, where the buildings given "
                      "stand: a smaller gub would raze them) to 500000, not '49999'"},
        TargetRefused{"BeyondTheLargestLand", "500001", 500000,
                      "--grow-to takes a whole number from 50000 to 500000, not '500001' (out of "
                      "range)"}),
    ::testing_support::NamedAfterRow());

// The same land is no growth, but a land to grow to: what can be built on
// it without razing (a building where the houses' rounding leaves room).
TEST(OwnBuildingsTarget, TakesTheGubsOwnLand) {
  const cli::ParsedCommandLine parsed =
      cli::ParseCommandLine({cli::kProgram, "--acres", "50000", "--ley-lines", "12737",
                             "--universities", "7947", "--libraries", "370", "--grow-to", "50000"});
  // The lower limit belongs to the range: 49999 is refused above, 50000 is taken.
  ASSERT_TRUE(parsed.Options.has_value()) << parsed.Stderr;
  EXPECT_EQ(parsed.Options->GrowTo, 50000);
}

// A sweep's buildings stand on its first land, which they must fit in.
TEST(OwnBuildingsOnASweep, FitInItsFirstLand) {
  // No --acres is given, so the land checked is the sweep's first, 10,000 acres. The larger lands
  // that follow do not help: 5500 + 4000 + 351 + 150 is one acre too many at the start.
  const cli::ParsedCommandLine parsed =
      cli::ParseCommandLine({cli::kProgram, "--sweep", "10000:20000:1000", "--ley-lines", "5500",
                             "--universities", "4000", "--libraries", "351"});
  EXPECT_EQ(parsed.ExitCode, cli::kExitUsage);
  EXPECT_EQ(parsed.Stderr, std::string(cli::kProgram) + ": " + kOwnBuildings +
                               " and --lairs 150 take 10001 acres, more than --acres 10000\n");
  // One library fewer makes exactly 10,000 acres, and a full gub is accepted. Whether such a mix
  // leaves room for houses is not the parser's question; the run answers that.
  const cli::ParsedCommandLine fits =
      cli::ParseCommandLine({cli::kProgram, "--sweep", "10000:20000:1000", "--ley-lines", "5500",
                             "--universities", "4000", "--libraries", "350"});
  ASSERT_TRUE(fits.Options.has_value()) << fits.Stderr;
  // The sweep's first land becomes the gub's own land, so that the buildings have a place to
  // stand.
  EXPECT_EQ(fits.Options->Gub.Acres, 10000);
  EXPECT_EQ(fits.Options->Gub.Own, (OwnBuildings{true, {5500, 4000, 350}}));
}

// These buildings fit easily, taking 21,204 of the 50,000 acres with the lairs, so it is the
// combination with --compare that is refused. It counts as wrong usage and is found while parsing,
// before anything runs.
TEST(OwnBuildingsWithACompare, AreRefused) {
  const cli::ParsedCommandLine parsed =
      cli::ParseCommandLine({cli::kProgram, "--acres", "50000", "--ley-lines", "12737",
                             "--universities", "7947", "--libraries", "370", "--compare", "races"});
  EXPECT_EQ(parsed.ExitCode, cli::kExitUsage);
  EXPECT_EQ(parsed.Stderr, std::string(cli::kProgram) + ": " + kOwnBuildings +
                               " do not go with --compare, which compares single runs of "
                               "settings\n");
}

}  // namespace
}  // namespace quorvel
