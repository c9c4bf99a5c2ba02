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
#include "settings/option_form.h"
#include "settings/setting_rules.h"
#include "settings/settings_table.h"

namespace quorvel {
namespace {

using settings::Setting;
using settings::SettingKind;

// The help's text with its lines joined, as a reader takes a wrapped line.
std::string JoinedHelp() {
  std::string joined;
  std::istringstream lines(cli::HelpText());
  for (std::string line; std::getline(lines, line);) {
    const std::size_t text = line.find_first_not_of(' ');
    joined += " " + (text == std::string::npos ? "" : line.substr(text));
  }
  return joined;
}

TEST(CliHelp, SaysEverySettingsLimitsKeysAndDefaultAsTheTableHasThem) {
  const std::string help = JoinedHelp();
  for (const Setting& setting : settings::SettingsTable()) {
    if (!setting.OwnOption) {
      EXPECT_EQ(help.find(settings::OptionName(setting.Key)), std::string::npos) << setting.Key;
      continue;
    }
    EXPECT_NE(help.find(" " + settings::OptionName(setting.Key) + " "), std::string::npos)
        << setting.Key;
    std::vector<std::string> said;
    if (setting.Kind == SettingKind::WholeNumber) {
      said.push_back(std::to_string(setting.Smallest) +
                     (setting.Largest == std::numeric_limits<std::int32_t>::max()
                          ? " or more"
                          : ".." + std::to_string(setting.Largest)));
    } else {
      for (const settings::Choice& choice : setting.Choices) said.emplace_back(choice.Key);
    }
    if (setting.Key != cli::kLandKey && setting.Switch.empty() &&
        setting.Kind != SettingKind::ListOf) {
      said.push_back("(default " + settings::ValueText(setting, setting.Default()) + ")");
    }
    for (const std::string& words : said) {
      EXPECT_NE(help.find(words), std::string::npos) << setting.Key << ": " << words;
    }
  }
}

TEST(CliHelp, StaysWithinEightyColumns) {
  std::istringstream lines(cli::HelpText());
  for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 80u) << line;
}

// The arguments of a command line's text, split at its blanks.
std::vector<std::string> Arguments(const std::string& text) {
  std::vector<std::string> arguments{cli::kProgram};
  std::istringstream words(text);
  for (std::string word; words >> word;) arguments.push_back(word);
  return arguments;
}

struct WrittenSettings {
  const char* name;
  std::function<void(GubSettings&)> change;
};

QUORVEL_PRINT_ROWS_BY_NAME(WrittenSettings)

class CliOptionForm : public testing::TestWithParam<WrittenSettings> {};

TEST_P(CliOptionForm, ReadsBackAsTheSameSettings) {
  GubSettings gub = settings::DefaultSettings();
  GetParam().change(gub);
  const cli::ParsedCommandLine parsed =
      cli::ParseCommandLine(Arguments(settings::CommandLineText(gub)));
  ASSERT_TRUE(parsed.Options.has_value()) << parsed.Stderr;
  const OptimiserSettings& read = parsed.Options->Settings;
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
                                    }}),
    ::testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
