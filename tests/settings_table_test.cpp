// The settings table and what is made of it: the rules a value is read by,
// the link read and written, the settings written the command line's way,
// compared and named in Czech.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "row_names.h"
#include "settings/link_text.h"
#include "settings/option_form.h"
#include "settings/pin_text.h"
#include "settings/setting_rules.h"
#include "settings/settings_query.h"
#include "settings/settings_table.h"

namespace quorvel::settings {
namespace {

// Two values alike for every setting of the table.
std::string Written(const GubSettings& settings) { return SettingsQuery(settings); }

// The keys are joined in the table's own order, each followed by a blank, so the expected text
// ends with one. A setting added, dropped, renamed or moved breaks the comparison, and the order
// matters beyond this test: pins, command lines and queries below are expected in it too.
TEST(SettingsTable, HoldsEverySettingUnderTheKeysOfTheCommandLine) {
  std::string keys;
  for (const Setting& setting : SettingsTable()) keys += std::string(setting.Key) + " ";
  EXPECT_EQ(keys,
            "acres lairs race without research use-presets preset-houses preset-economic "
            "use-non-mage-people non-mage-people own-buildings ley-lines universities libraries ");
  // A setting may name a switch, itself a setting of the table, that says whether its value
  // counts. Such a switch must not be an option of its own, because giving the count already turns
  // it on: the link writes preset-houses=20000 and no use-presets.
  for (const Setting& setting : SettingsTable()) {
    if (!setting.Switch.empty()) {
      EXPECT_FALSE(SettingOf(setting.Switch).OwnOption) << setting.Key;
    }
  }
}

// A default is held as a number whatever the kind of setting, so a race or a facility list has to
// go through ValueText before it reads as a word. An empty text for "without" means that no
// facility is missing.
TEST(SettingsTable, DefaultsAreTheWindowsStoredValues) {
  EXPECT_EQ(SettingOf("acres").Default(), 50000);
  EXPECT_EQ(SettingOf("lairs").Default(), 150);
  EXPECT_EQ(ValueText(SettingOf("race"), SettingOf("race").Default()), "gin");
  EXPECT_EQ(ValueText(SettingOf("without"), SettingOf("without").Default()), "");
  EXPECT_EQ(ValueText(SettingOf("research"), SettingOf("research").Default()), "no");
  EXPECT_EQ(SettingOf("use-presets").Default(), 0);
}

// One text read by one setting's rule. The fault and the value are checked separately because a
// reading carries a usable value even when the text is refused.
struct ReadRow {
  const char* name;
  const char* key;
  std::string text;
  Fault fault;
  // What is used after a fault depends on its kind: the nearer limit for a number out of range,
  // the default for a number that is empty or not whole, and for a facility list the facilities it
  // did recognise.
  std::int64_t value;
};

QUORVEL_PRINT_ROWS_BY_NAME(ReadRow)

class SettingRule : public testing::TestWithParam<ReadRow> {};

// Both halves are compared in each row, so a text that gets the right fault but falls back to the
// wrong value still fails.
TEST_P(SettingRule, ReadsTheTextAsTheCommandLineDoes) {
  const Reading reading = ReadSetting(SettingOf(GetParam().key), GetParam().text);
  EXPECT_EQ(reading.Fault, GetParam().fault);
  EXPECT_EQ(reading.Value, GetParam().value);
}

// A race is its place in the list, counted from 0: gin is 0, broucek 1, obr 7. A facility list is
// a set of bits for the missing ones, kanaly 1, norak 2, vodarna 4, vodotok 8, so "kanaly,vodotok"
// is 1 + 8 = 0b1001. In "kanaly,bazen" the unknown name makes the fault while the bit of kanaly
// stays. The count 2147483648 is one more than 32 signed bits hold and is cut to 2147483647; a
// land of twenty digits must likewise end at a limit rather than overflow.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingRule,
    testing::Values(
        ReadRow{"SmallestLand", "acres", "10000", Fault::None, 10000},
        ReadRow{"LandWithAPlusAndALeadingZero", "acres", "+050000", Fault::None, 50000},
        ReadRow{"LandBelowTheSmallestIsTheSmallest", "acres", "9999", Fault::OutOfRange, 10000},
        ReadRow{"LandBeyondAnyNumberIsTheLargest", "acres", "99999999999999999999",
                Fault::OutOfRange, 500000},
        ReadRow{"LandFarBelowAnyNumberIsTheSmallest", "acres", "-99999999999999999999",
                Fault::OutOfRange, 10000},
        ReadRow{"LandWithBlanksAroundIt", "acres", " 10000\t", Fault::None, 10000},
        ReadRow{"LandWithABlankWithinIsNoNumber", "acres", "10 000", Fault::NotWhole, 50000},
        ReadRow{"LandWithAnExponentIsNoNumber", "acres", "1e5", Fault::NotWhole, 50000},
        ReadRow{"NoLandAtAll", "acres", "", Fault::Empty, 50000},
        ReadRow{"MostLairs", "lairs", "1000", Fault::None, 1000},
        ReadRow{"LargestCount", "non-mage-people", "2147483647", Fault::None, 2147483647},
        ReadRow{"CountBeyond32Bits", "preset-houses", "2147483648", Fault::OutOfRange, 2147483647},
        ReadRow{"RaceByItsKey", "race", "obr", Fault::None, 7},
        ReadRow{"RaceByItsCzechCaption", "race", "Brouček", Fault::None, 1},
        ReadRow{"NoSuchRace", "race", "elf", Fault::NotAChoice, 0},
        ReadRow{"TwoFacilities", "without", "kanaly,vodotok", Fault::None, 0b1001},
        ReadRow{"AFacilityAndNone", "without", "kanaly,bazen", Fault::NotAChoice, 0b0001},
        ReadRow{"ATrailingComma", "without", "kanaly,", Fault::NotAChoice, 0b0001},
        ReadRow{"NoFacility", "without", "", Fault::Empty, 0},
        ReadRow{"FacilityCaptionsAreNoKeys", "without", "Kanály", Fault::NotAChoice, 0},
        ReadRow{"Research", "research", "yes", Fault::None, 1},
        ReadRow{"ResearchInCzechIsNoAnswer", "research", "ano", Fault::NotAChoice, 0}),
    ::testing_support::NamedAfterRow());

// The line is put together from the setting's key, what the setting takes and the text as given.
// Its middle follows the kind of setting: a range for a number, the list of keys for a choice, yes
// or no for an answer. These texts are compared letter for letter, so a new race or a changed
// limit has to be entered here as well.
TEST(SettingRule, RefusesWithTheCommandLinesLine) {
  EXPECT_EQ(Refusal(SettingOf("acres"), "9999", Fault::OutOfRange),
            "--acres takes a whole number from 10000 to 500000, not '9999' (out of range)");
  EXPECT_EQ(Refusal(SettingOf("race"), "elf", Fault::NotAChoice),
            "--race takes one of gin, broucek, lid, skret, trpos, hobit, nekro, obr, efl (or "
            "the Czech name), not 'elf'");
  EXPECT_EQ(Refusal(SettingOf("without"), "most", Fault::NotAChoice),
            "--without takes a comma list of kanaly, norak, vodarna, vodotok, not 'most'");
  EXPECT_EQ(Refusal(SettingOf("research"), "ano", Fault::NotAChoice),
            "--research takes yes or no, not 'ano'");
}

// A fragment goes in, and two things come out: the link written back from what was understood, and
// the list of what had to be replaced or left out.
struct LinkRow {
  const char* name;
  std::string fragment;
  std::string written;                   // the link as the page writes it back
  std::vector<std::string> corrections;  // "key|given|used|why"
};

QUORVEL_PRINT_ROWS_BY_NAME(LinkRow)

class LinkRead : public testing::TestWithParam<LinkRow> {};

// Reading a link does not refuse it as a whole: a bad part is replaced or dropped and the rest is
// kept. Writing the result back shows which values are really in use, and the corrections show
// whether the player is told about each replacement.
TEST_P(LinkRead, UsesWhatTheCommandLineTakesAndSaysWhatItReplaced) {
  const settings::LinkReading reading = ReadLink(GetParam().fragment);
  EXPECT_EQ(LinkFragment(reading.Link), GetParam().written);
  std::vector<std::string> corrections;
  // Each correction is flattened to one text, so one comparison checks their number, order and
  // content, and a failure prints them readably. An empty third part means that nothing was used
  // in place of what was given, as in "colour|blue||unknown-key".
  for (const Correction& c : reading.Corrections) {
    corrections.push_back(c.Key + "|" + c.Given + "|" + c.Used + "|" + std::string(WhyName(c.Why)));
  }
  EXPECT_EQ(corrections, GetParam().corrections);
}

// What an empty link is written back as. Facilities, presets, people, own buildings, sweep,
// target, comparison and pins are absent from it because they are written only when they are set.
constexpr const char* kDefaultLink = "#acres=50000&lairs=150&race=gin&research=no";

// Some replacements are worked out from the land. On 50000 acres a backwards sweep becomes
// 50000:75000:1000, and a target that is no number becomes half as much again: 100000 gives
// 150000. One preset count brings in the other as 0, but the gub's own buildings need all three,
// so libraries alone are left out. A plus is decoded as a blank, so "+60000" reads as 60000 with a
// blank before it. "60 000" is a grouped number; "6 0000" is none, as its group has four digits.
// Four pins are kept, and a fifth is reported as too many.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkRead,
    testing::Values(
        LinkRow{"WrittenFormStaysAsItIs",
                "#acres=50000&lairs=150&race=lid&without=kanaly,norak&research=yes&preset-houses="
                "20000&preset-economic=300&non-mage-people=1000&sweep=10000:12000:1000&grow-to="
                "75000",
                "#acres=50000&lairs=150&race=lid&without=kanaly,norak&research=yes&preset-houses="
                "20000&preset-economic=300&non-mage-people=1000&sweep=10000:12000:1000&grow-to="
                "75000",
                {}},
        LinkRow{"NothingGivenIsEveryDefault", "", kDefaultLink, {}},
        LinkRow{"KeysInAnyOrder",
                "#research=yes&race=obr&acres=60000",
                "#acres=60000&lairs=150&race=obr&research=yes",
                {}},
        LinkRow{"LandThatIsNoNumber", "#acres=abc", kDefaultLink, {"acres|abc|50000|not-whole"}},
        LinkRow{"LandAboveTheLargest",
                "#acres=999999",
                "#acres=500000&lairs=150&race=gin&research=no",
                {"acres|999999|500000|out-of-range"}},
        LinkRow{
            "EmptyFacilitiesAreEmptyNotUnknown", "#without=", kDefaultLink, {"without|||empty"}},
        LinkRow{"TheGubsOwnBuildingsWithATarget",
                "#libraries=370&acres=50000&universities=7947&ley-lines=12737&grow-to=60000",
                "#acres=50000&lairs=150&race=gin&research=no&ley-lines=12737&universities=7947&"
                "libraries=370&grow-to=60000",
                {}},
        LinkRow{"TheGubsOwnBuildingsSwitchIsNoKeyOfTheLink",
                "#own-buildings=yes",
                kDefaultLink,
                {"own-buildings|yes||unknown-key"}},
        LinkRow{"OneOfTheGubsOwnBuildingsIsLeftOut",
                "#acres=50000&libraries=370",
                "#acres=50000&lairs=150&race=gin&research=no",
                {"libraries|370||incomplete"}},
        LinkRow{"AKeyTwiceKeepsTheFirst",
                "#acres=60000&acres=70000",
                "#acres=60000&lairs=150&race=gin&research=no",
                {"acres|70000|60000|given-twice"}},
        LinkRow{"UnknownKey", "#colour=blue", kDefaultLink, {"colour|blue||unknown-key"}},
        LinkRow{"ASwitchIsSaidByItsCounts",
                "#use-presets=yes",
                kDefaultLink,
                {"use-presets|yes||unknown-key"}},
        LinkRow{"OnePresetCountGivesBoth",
                "#preset-economic=500",
                "#acres=50000&lairs=150&race=gin&research=no&preset-houses=0&preset-economic=500",
                {}},
        LinkRow{"CzechRacePercentEncoded",
                "#race=Brou%C4%8Dek",
                "#acres=50000&lairs=150&race=broucek&research=no",
                {}},
        LinkRow{"APlusIsABlankAroundTheNumber",
                "#acres=+60000",
                "#acres=60000&lairs=150&race=gin&research=no",
                {}},
        LinkRow{"ALandWithItsDigitsGrouped",
                "#acres=60%20000&lairs=%20300%20",
                "#acres=60000&lairs=300&race=gin&research=no",
                {}},
        LinkRow{"ALandWithABlankWithinIsNoNumber",
                "#acres=6%200000",
                kDefaultLink,
                {"acres|6 0000|50000|not-whole"}},
        LinkRow{"RangeBackwards",
                "#acres=50000&sweep=20000:10000:1000",
                "#acres=50000&lairs=150&race=gin&research=no&sweep=50000:75000:1000",
                {"sweep|20000:10000:1000|50000:75000:1000|bad-range"}},
        LinkRow{"TargetBelowTheSmallestLand",
                "#grow-to=9999",
                "#acres=50000&lairs=150&race=gin&research=no&grow-to=10000",
                {"grow-to|9999|10000|out-of-range"}},
        LinkRow{"TargetThatIsNoNumberIsHalfAsMuchAgain",
                "#acres=100000&grow-to=x",
                "#acres=100000&lairs=150&race=gin&research=no&grow-to=150000",
                {"grow-to|x|150000|not-whole"}},
        LinkRow{"ComparisonAndPinsInTheirWrittenFormStayAsTheyAre",
                "#acres=50000&lairs=150&race=gin&research=no&compare=all&pin=acres:60000;lairs:"
                "150;race:obr;research:no&pin=acres:50000;lairs:150;race:gin;without:kanaly,norak;"
                "research:yes",
                "#acres=50000&lairs=150&race=gin&research=no&compare=all&pin=acres:60000;lairs:"
                "150;race:obr;research:no&pin=acres:50000;lairs:150;race:gin;without:kanaly,norak;"
                "research:yes",
                {}},
        LinkRow{"AComparisonThatIsNoKindIsLeftOut",
                "#compare=rasy",
                kDefaultLink,
                {"compare|rasy||not-a-choice"}},
        LinkRow{"AnEmptyComparisonIsEmpty", "#compare=", kDefaultLink, {"compare|||empty"}},
        LinkRow{"AComparisonTwiceKeepsTheFirst",
                "#compare=races&compare=all",
                "#acres=50000&lairs=150&race=gin&research=no&compare=races",
                {"compare|all|races|given-twice"}},
        LinkRow{"APinsOptionsLeftOutAreTheirDefaults",
                "#pin=race:obr",
                "#acres=50000&lairs=150&race=gin&research=no&pin=acres:50000;lairs:150;race:obr;"
                "research:no",
                {}},
        LinkRow{"APinsPairsAsABrowserMayEncodeThem",
                "#pin=acres%3A60000%3Brace%3ABrou%C4%8Dek",
                "#acres=50000&lairs=150&race=gin&research=no&pin=acres:60000;lairs:150;race:"
                "broucek;research:no",
                {}},
        LinkRow{"APinsPresetCountGivesBoth",
                "#pin=preset-houses:3000",
                "#acres=50000&lairs=150&race=gin&research=no&pin=acres:50000;lairs:150;race:gin;"
                "research:no;preset-houses:3000;preset-economic:0",
                {}},
        LinkRow{"APinsValueOutOfRangeIsItsNearerLimit",
                "#pin=acres:9999;race:obr",
                "#acres=50000&lairs=150&race=gin&research=no&pin=acres:10000;lairs:150;race:obr;"
                "research:no",
                {"pin|acres:9999;race:obr|acres:10000;lairs:150;race:obr;research:no|bad-pin"}},
        LinkRow{"AnOptionTwiceInAPinKeepsTheFirst",
                "#pin=race:obr;race:efl",
                "#acres=50000&lairs=150&race=gin&research=no&pin=acres:50000;lairs:150;race:obr;"
                "research:no",
                {"pin|race:obr;race:efl|acres:50000;lairs:150;race:obr;research:no|bad-pin"}},
        LinkRow{"APinOfNothingKnownIsLeftOut",
                "#pin=colour:red;use-presets:yes",
                kDefaultLink,
                {"pin|colour:red;use-presets:yes||bad-pin"}},
        LinkRow{"AnEmptyPinIsLeftOut",
                "#pin=&pin=;;",
                kDefaultLink,
                {"pin|||bad-pin", "pin|;;||bad-pin"}},
        LinkRow{"AFifthPinIsLeftOut",
                "#pin=acres:10000&pin=acres:20000&pin=acres:30000&pin=acres:40000&pin=acres:"
                "50000",
                "#acres=50000&lairs=150&race=gin&research=no&pin=acres:10000;lairs:150;race:gin;"
                "research:no&pin=acres:20000;lairs:150;race:gin;research:no&pin=acres:30000;lairs:"
                "150;race:gin;research:no&pin=acres:40000;lairs:150;race:gin;research:no",
                {"pin|acres:50000||too-many"}}),
    ::testing_support::NamedAfterRow());

// The repeated land of 1 is below the smallest as well, yet it makes a single correction: a
// repeated key is reported as such and its value is not judged. The message quotes both texts, the
// one kept first.
TEST(LinkRead, TellsAValueAsTheCommandLineRefusesIt) {
  const settings::LinkReading reading = ReadLink("#lairs=1001&acres=60000&acres=1");
  ASSERT_EQ(reading.Corrections.size(), 2u);
  EXPECT_EQ(reading.Corrections[0].Message,
            "--lairs takes a whole number from 0 to 1000, not '1001' (out of range)");
  EXPECT_EQ(reading.Corrections[1].Message,
            "--acres was given twice ('60000', then '1'); give it once, with a whole number from "
            "10000 to 500000");
}

// This pin has two bad values but gives one correction, since a pin is corrected as a whole. The
// message is about the lairs, which come first in the pin as written, although acres come first in
// the table.
TEST(LinkRead, TellsABadComparisonAndABadPinAsTheCommandLineRefusesThem) {
  const settings::LinkReading reading = ReadLink("#compare=rasy&pin=lairs:1001;acres:x");
  ASSERT_EQ(reading.Corrections.size(), 2u);
  EXPECT_EQ(reading.Corrections[0].Message,
            "--compare takes one of races, facilities, research, all, not 'rasy'");
  EXPECT_EQ(reading.Corrections[1].Message,
            "--lairs takes a whole number from 0 to 1000, not '1001' (out of range)");
}

// Builds settings from a fresh copy of the defaults and one edit, so a row states just what
// differs from them. Edits do not add up between calls: each starts from the defaults again.
GubSettings Changed(const std::function<void(GubSettings&)>& change) {
  GubSettings settings = DefaultSettings();
  change(settings);
  return settings;
}

// Writes a pin, reads it back and compares the two as query text, which covers the settings of the
// table in one comparison. The list holds the plain defaults and a pin with nearly every value
// moved, because a value lost on the way would come back as its default and go unnoticed in the
// first.
TEST(PinText, ReadsBackEverySettingItWrote) {
  const std::vector<GubSettings> pins{DefaultSettings(), Changed([](GubSettings& s) {
                                        s.Acres = 123456;
                                        s.DragonLairs = 0;
                                        s.Race = Race::Efl;
                                        // The flags say that a facility is there, while the text
                                        // lists those that are missing, so false puts a name on
                                        // the list. The names follow the table's order and not
                                        // that of the assignments: kanaly, then vodarna.
                                        s.Facilities.Waterworks = s.Facilities.Canals = false;
                                        s.ScienceMode = ResearchMode::ProducePoints;
                                        s.UsePresetBuildings = true;
                                        s.PresetHouses = 5;
                                        s.PresetEconomicBuildings = 6;
                                        s.UseNonMagePeople = true;
                                        s.NonMagePeople = 77;
                                      })};
  for (const GubSettings& pin : pins) {
    const PinReading reading = ReadPin(PinText(pin));
    // A fatal check, because the settings are taken out of the optional two lines further on,
    // which is undefined when it is empty.
    ASSERT_TRUE(reading.Settings.has_value()) << PinText(pin);
    EXPECT_TRUE(reading.Corrections.empty()) << PinText(pin);
    EXPECT_EQ(Written(*reading.Settings), Written(pin)) << PinText(pin);
  }
  // A pin separates its pairs with semicolons and its keys with colons, so that the whole of it
  // fits as the value of one key in a link, where "&" and "=" are taken. The switches are not
  // written: a count that is present stands for its switch turned on.
  EXPECT_EQ(PinText(pins[1]),
            "acres:123456;lairs:0;race:efl;without:kanaly,vodarna;research:yes;preset-houses:5;"
            "preset-economic:6;non-mage-people:77");
}

// An option that would say nothing is left out: there is no --without when no facility is missing,
// and no count whose switch is off. The second case has both a count that is on (400 people) and
// one that is off (7 houses) to show the difference.
TEST(OptionForm, WritesTheCommandLineOfASettingsValue) {
  EXPECT_EQ(CommandLineText(DefaultSettings()),
            "--acres 50000 --lairs 150 --race gin --research no");
  EXPECT_EQ(CommandLineText(Changed([](GubSettings& s) {
              s.Race = Race::Obr;
              s.Facilities.Canals = false;
              s.Facilities.Watercourse = false;
              s.UseNonMagePeople = true;
              s.NonMagePeople = 400;
              s.PresetHouses = 7;  // its switch is off: no option
            })),
            "--acres 50000 --lairs 150 --race obr --without kanaly,vodotok --research no "
            "--non-mage-people 400");
}

// An edit of the defaults and the changes it should be reported as, each in the form "key=value".
struct ChangeRow {
  const char* name;
  std::function<void(GubSettings&)> change;
  // In the table's order and with the new value. Empty when the edit makes no difference that
  // counts.
  std::vector<std::string> named;
};

QUORVEL_PRINT_ROWS_BY_NAME(ChangeRow)

class ChangedSetting : public testing::TestWithParam<ChangeRow> {};

// The defaults are the first argument and the edited settings the second. The order matters,
// because the values named are those of the second.
TEST_P(ChangedSetting, IsNamedAsTheCommandLineWritesIt) {
  EXPECT_EQ(ChangedSettings(DefaultSettings(), Changed(GetParam().change)), GetParam().named);
}

// A count is compared only as far as its switch lets it matter: 5 non-mage people with the switch
// off are no change. The hidden research answer is written as no, the same as the default, so it
// is no change either, though the stored modes differ. Both rows expect an empty list.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedSetting,
    testing::Values(
        ChangeRow{"Nothing", [](GubSettings&) {}, {}},
        ChangeRow{"Race", [](GubSettings& s) { s.Race = Race::Obr; }, {"race=obr"}},
        ChangeRow{"TwoFacilities",
                  [](GubSettings& s) { s.Facilities.Canals = s.Facilities.Norak = false; },
                  {"without=kanaly,norak"}},
        ChangeRow{"ResearchAndLand",
                  [](GubSettings& s) {
                    s.ScienceMode = ResearchMode::ProducePoints;
                    // Set after the research on purpose to show that the order of the edits is not
                    // the order of the names: acres come first in the table and so in the result.
                    s.Acres = 70000;
                  },
                  {"acres=70000", "research=yes"}},
        ChangeRow{"PresetsSwitchedOn",
                  [](GubSettings& s) {
                    s.UsePresetBuildings = true;
                    // The economic buildings also count once the switch is on, but they stay at
                    // their default of 0 and are therefore not named.
                    s.PresetHouses = 3000;
                  },
                  {"use-presets=yes", "preset-houses=3000"}},
        ChangeRow{"ACountWhoseSwitchIsOff", [](GubSettings& s) { s.NonMagePeople = 5; }, {}},
        ChangeRow{"TheHiddenResearchAnswerIsNo",
                  [](GubSettings& s) { s.ScienceMode = ResearchMode::HiddenAnswer; },
                  {}}),
    ::testing_support::NamedAfterRow());

// Here the change goes back towards the defaults, from one missing facility to none. The query
// leaves an empty list out altogether, but a change has to be visible, so it is named with nothing
// after the equals sign.
TEST(ChangedSetting, NamesAFacilityListEmptiedAsEmpty) {
  const GubSettings without = Changed([](GubSettings& s) { s.Facilities.Norak = false; });
  EXPECT_EQ(ChangedSettings(without, DefaultSettings()), std::vector<std::string>{"without="});
}

// Both sides are edits of the defaults, so a row can also show a setting going back to its
// default, which the rows with a single edit cannot.
struct ChangeInWordsRow {
  const char* name;
  std::function<void(GubSettings&)> from;
  // Applied to the defaults and not to the result of the other edit. Whatever should stay changed
  // on both sides has to be repeated here.
  std::function<void(GubSettings&)> to;
  const char* named;
};

QUORVEL_PRINT_ROWS_BY_NAME(ChangeInWordsRow)

class ChangedSettingInWords : public testing::TestWithParam<ChangeInWordsRow> {};

// What a comparison's row and a pin's "Co je jinak" show: Czech for a
// player, never the option form.
TEST_P(ChangedSettingInWords, IsNamedInTheSettingsTablesCzech) {
  // One text is compared, so the separators count as well: " , " between settings, and in a list
  // of facilities a Czech "a" before the last one.
  EXPECT_EQ(ChangesInWords(Changed(GetParam().from), Changed(GetParam().to)), GetParam().named);
}

// For a side of a row that stays at the defaults. The rows need something to call, as an empty
// std::function would throw when invoked.
void AsDefault(GubSettings&) {}
// Usable as a whole side of a row and as the first step of a longer edit.
void WithoutCanalsAndNorak(GubSettings& s) { s.Facilities.Canals = s.Facilities.Norak = false; }

// The facilities are named as the full list missing afterwards, not as those newly lost: going
// from two missing to three names all three. When none is missing any more, the text says that all
// facilities are there instead of leaving an empty list. Other settings give the new value alone,
// so lairs going from 420 back to 150 read "Dračí Doupata 150".
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedSettingInWords,
    testing::Values(
        ChangeInWordsRow{"Nothing", AsDefault, AsDefault, ""},
        ChangeInWordsRow{"Race", AsDefault, [](GubSettings& s) { s.Race = Race::Broucek; },
                         "Rasa Brouček"},
        ChangeInWordsRow{"OneFacilityLost", AsDefault,
                         [](GubSettings& s) { s.Facilities.Norak = false; }, "Bez Noráku"},
        ChangeInWordsRow{"TwoFacilitiesLost", AsDefault, WithoutCanalsAndNorak,
                         "Bez Kanálů a Noráku"},
        ChangeInWordsRow{"ThreeFacilitiesLost", WithoutCanalsAndNorak,
                         [](GubSettings& s) {
                           // Repeated because this side starts from the defaults again. Without it
                           // the canals and the Norák would count as built and just the waterworks
                           // would be missing.
                           WithoutCanalsAndNorak(s);
                           s.Facilities.Waterworks = false;
                         },
                         "Bez Kanálů , Noráku a Vodárny"},
        ChangeInWordsRow{"EveryFacilityLost", AsDefault,
                         [](GubSettings& s) {
                           WithoutCanalsAndNorak(s);
                           // Together with the call above, this turns off all four flags, which
                           // gives the longest list: commas between the first three names and "a"
                           // before the fourth.
                           s.Facilities.Waterworks = s.Facilities.Watercourse = false;
                         },
                         "Bez Kanálů , Noráku , Vodárny a Vodotoku"},
        ChangeInWordsRow{"EveryFacilityBuilt", WithoutCanalsAndNorak, AsDefault,
                         "Všechna zařízení"},
        ChangeInWordsRow{"ResearchAndLand", AsDefault,
                         [](GubSettings& s) {
                           s.ScienceMode = ResearchMode::ProducePoints;
                           // Named first although it is set last, since the words follow the
                           // table's order just as the option form does.
                           s.Acres = 70000;
                         },
                         "Rozloha gubu 70000 akrů , Věda ano"},
        ChangeInWordsRow{"LairsAndRace", [](GubSettings& s) { s.DragonLairs = 420; },
                         [](GubSettings& s) { s.Race = Race::Efl; },
                         "Dračí Doupata 150 , Rasa Efl"},
        ChangeInWordsRow{"BothSwitchesOn", AsDefault,
                         [](GubSettings& s) {
                           s.UsePresetBuildings = true;
                           s.PresetHouses = 3000;
                           s.UseNonMagePeople = true;
                           // The expected text names each switch before its count, which differs
                           // from the link and the pin, where the count alone says it. The
                           // economic buildings remain 0 and are not mentioned.
                           s.NonMagePeople = 500;
                         },
                         "Počítat s budovami ano , Domy 3000 , Počítat s lidmi ano , Lidi mimo "
                         "mágy 500"},
        ChangeInWordsRow{"PresetsSwitchedOff",
                         [](GubSettings& s) {
                           s.UsePresetBuildings = true;
                           // The other side is the default, so the houses go from 3000 to 0
                           // together with the switch, and the text names both.
                           s.PresetHouses = 3000;
                         },
                         AsDefault, "Počítat s budovami ne , Domy 0"}),
    ::testing_support::NamedAfterRow());

// Describes one value in full rather than a difference, so settings at their defaults are named
// too. Missing facilities follow the word "chybí" in their basic form, unlike the inflected names
// after "Bez" in a change, and are left out when there are none. A switch is not named; its counts
// appear when it is on.
TEST(SettingsLine, NamesTheSettingsInTheWindowsWords) {
  EXPECT_EQ(SettingsLine(DefaultSettings()),
            "Rozloha gubu 50000 akrů , Dračí Doupata 150 , Rasa Gin , Věda ne");
  EXPECT_EQ(SettingsLine(Changed([](GubSettings& s) {
              s.Race = Race::Broucek;
              s.Facilities.Canals = s.Facilities.Norak = false;
              s.ScienceMode = ResearchMode::ProducePoints;
              s.UsePresetBuildings = true;
              s.PresetHouses = 3000;
              s.PresetEconomicBuildings = 500;
              s.NonMagePeople = 9;  // its switch is off: not named
            })),
            "Rozloha gubu 50000 akrů , Dračí Doupata 150 , Rasa Brouček , chybí Kanály , Norák , "
            "Věda ano , Domy 3000 , Ekonomické budovy 500");
  EXPECT_EQ(SettingsLine(Changed([](GubSettings& s) {
              // The switch, then ley lines, universities and libraries in that order. The
              // libraries are 0 on purpose: with the switch on, a zero is a real count and must be
              // named.
              s.Own = {true, {12737, 7947, 0}};
            })),
            "Rozloha gubu 50000 akrů , Dračí Doupata 150 , Rasa Gin , Věda ne , Siločáry 12737 , "
            "Univerzity 7947 , Knihovny 0");
}

// The query is the complete form: unlike the link, the pin and the command line, it writes the
// switches themselves and also the counts whose switch is off. That is why it can carry settings
// through without loss, and why these tests use it to compare two values.
TEST(SettingsQuery, ReadsBackWhatItWrote) {
  const GubSettings settings = Changed([](GubSettings& s) {
    s.Acres = 123456;
    s.Race = Race::Efl;
    s.Facilities.Waterworks = false;
    s.UseNonMagePeople = true;
    s.NonMagePeople = 77;
    // Its switch stays off, yet the count must survive the round trip: the query has
    // use-presets=no beside preset-houses=5, and reading the 5 must not turn the switch on.
    s.PresetHouses = 5;
    s.Own = {true, {30000, 20000, 900}};
  });
  EXPECT_EQ(Written(settings),
            "acres=123456&lairs=150&race=efl&without=vodarna&research=no&use-presets=no&"
            "preset-houses=5&preset-economic=0&use-non-mage-people=yes&non-mage-people=77&"
            "own-buildings=yes&ley-lines=30000&universities=20000&libraries=900");
  // Read in the strict way, so that a text the writer produces but the reader does not take throws
  // here instead of being quietly corrected.
  const SettingsReading reading = ReadSettingsQuery(Written(settings), BadValues::Refused);
  EXPECT_EQ(Written(reading.Settings), Written(settings));
  // None missing: the list is left out, as the command line takes it.
  const std::string none = Written(DefaultSettings());
  EXPECT_EQ(none.find("without"), std::string::npos);
  // With the list left out, reading must arrive at no missing facility by itself, and the text
  // written again must be the same.
  EXPECT_EQ(Written(ReadSettingsQuery(none, BadValues::Refused).Settings), none);
}

// A query that must be refused, with the setting the refusal is pinned on and its exact line.
struct QueryRefusal {
  const char* name;
  std::string query;
  const char* key;
  std::string message;
};

QUORVEL_PRINT_ROWS_BY_NAME(QueryRefusal)

class SettingsQueryRefusal : public testing::TestWithParam<QueryRefusal> {};

// In the strict reading the first thing the query gets wrong ends it with an exception, which
// carries the key apart from the message so that a caller can tell which setting is meant.
TEST_P(SettingsQueryRefusal, NamesTheSettingAndSaysWhatItTakes) {
  try {
    static_cast<void>(ReadSettingsQuery(GetParam().query, BadValues::Refused));
    // Without this a query that is accepted would pass the test, as the checks stand in the
    // handler alone. An exception of another type is not caught here and fails the test through
    // the framework.
    ADD_FAILURE() << "accepted";
  } catch (const SettingRefused& e) {
    EXPECT_EQ(e.Key(), GetParam().key);
    EXPECT_EQ(e.what(), GetParam().message);
  }
}

// An unknown key is answered with the list of all settings, in the table's order, so the list here
// grows with the table. A switch is named without the leading "--" because it is no option of the
// command line. It takes the words yes and no, not the 1 that it is stored as.
INSTANTIATE_TEST_SUITE_P(
    Hostile, SettingsQueryRefusal,
    testing::Values(
        QueryRefusal{"LandOutOfRange", "acres=9999", "acres",
                     "--acres takes a whole number from 10000 to 500000, not '9999' (out of "
                     "range)"},
        QueryRefusal{"UnknownKey", "colour=blue", "colour",
                     "unknown setting 'colour'; the settings are acres, lairs, race, without, "
                     "research, use-presets, preset-houses, preset-economic, use-non-mage-people, "
                     "non-mage-people, own-buildings, ley-lines, universities, libraries"},
        QueryRefusal{"AKeyTwice", "lairs=1&lairs=2", "lairs",
                     "--lairs was given twice ('1', then '2'); give it once, with a whole number "
                     "from 0 to 1000"},
        QueryRefusal{"ASwitchNeitherYesNorNo", "use-presets=1", "use-presets",
                     "use-presets takes yes or no, not '1'"}),
    ::testing_support::NamedAfterRow());

// The forgiving reading used for a form. It differs from a link in what replaces a text that is no
// number: "abc" becomes the lower limit of 10000, where a link falls back to the default of 50000.
TEST(SettingsQuery, AFormReadsAsTheWindowsFieldsRead) {
  const SettingsReading reading = ReadSettingsQuery(
      "acres=abc&lairs=2000&use-presets=no&preset-houses=12", BadValues::LowerLimit);
  EXPECT_EQ(reading.Settings.Acres, 10000);
  // A number that can be read but is too large goes to the nearer limit, here the upper one,
  // despite the name of the mode.
  EXPECT_EQ(reading.Settings.DragonLairs, 1000);
  EXPECT_FALSE(reading.Settings.UsePresetBuildings);  // given itself, the switch stays off
  EXPECT_EQ(reading.Settings.PresetHouses, 12);
  // Only the land and the lairs were corrected. The 12 houses beside a switch that is off are no
  // fault. The check is fatal because an element is read next.
  ASSERT_EQ(reading.Corrections.size(), 2u);
  EXPECT_EQ(reading.Corrections[0].Used, "10000");
}

// A land typed into the page's form with its digits grouped, as a Czech
// player writes it, is that land; what only looks like a number is none, and
// the form says so with the command line's line.
struct TypedLand {
  const char* name;
  // Already percent-encoded, as it is put into the query unchanged. A sign has to be "%2B", since
  // a bare plus would be decoded as a blank.
  const char* typed;
  std::int32_t used;
  bool corrected;
};

QUORVEL_PRINT_ROWS_BY_NAME(TypedLand)

class FormLand : public testing::TestWithParam<TypedLand> {};

// A grouped number is one to three digits followed by groups of exactly three, each after a single
// blank, ordinary or no-break. So "50 000" is read, while "50 00", "5 0000", "5000 000" and "50"
// with two blanks before "000" are not. Blanks around the number do no harm.
TEST_P(FormLand, ReadsDigitGroupsAndCorrectsAnythingElse) {
  const std::string query = "acres=" + std::string(GetParam().typed);
  const SettingsReading reading = ReadSettingsQuery(query, BadValues::LowerLimit);
  EXPECT_EQ(reading.Settings.Acres, GetParam().used);
  EXPECT_EQ(reading.Corrections.size(), GetParam().corrected ? 1u : 0u);
  // The count above is checked without stopping the test, so the list may still be empty here and
  // must not be indexed blindly.
  if (GetParam().corrected && !reading.Corrections.empty()) {
    // The reason is worked out from the land used: "+1 000 000" is a proper number cut to 500000,
    // hence out of range, while the other corrected rows are no numbers and end at 10000. A row
    // with a readable land below 10000 would also end there but for being out of range, so it
    // would need a reason of its own in the row.
    EXPECT_EQ(reading.Corrections[0].Why,
              GetParam().used == 500000 ? Why::OutOfRange : Why::NotWhole);
  }
}

// The query is a URL query: a blank is "%20", a no-break space "%C2%A0".
INSTANTIATE_TEST_SUITE_P(
    Typed, FormLand,
    testing::Values(TypedLand{"Plain", "50000", 50000, false},
                    TypedLand{"GroupedWithABlank", "50%20000", 50000, false},
                    TypedLand{"GroupedWithANoBreakSpace", "50%C2%A0000", 50000, false},
                    TypedLand{"GroupedWithANarrowNoBreakSpace", "123%E2%80%AF456", 123456, false},
                    TypedLand{"SignAndTwoGroups", "%2B1%20000%20000", 500000, true},
                    TypedLand{"SignAndAGroup", "%2B123%20456", 123456, false},
                    TypedLand{"CzechThousandsDot", "50.000", 10000, true},
                    TypedLand{"Thousands", "50k", 10000, true},
                    TypedLand{"GroupOfTwo", "50%2000", 10000, true},
                    TypedLand{"GroupOfFour", "5%200000", 10000, true},
                    TypedLand{"LeadOfFour", "5000%20000", 10000, true},
                    TypedLand{"TwoBlanks", "50%20%20000", 10000, true},
                    TypedLand{"BlanksAround", "%2050000%C2%A0", 50000, false},
                    TypedLand{"GroupedWithBlanksAround", "%2050%20000%20", 50000, false}),
    ::testing_support::NamedAfterRow());

// The same text can be good in the form and refused here: "50 000" is 50000 when typed into the
// page but throws in the strict reading. Blanks at the ends are dropped in both.
TEST(SettingsQuery, TheCommandLinesReadingTakesNoDigitGroupsButBlanksAround) {
  EXPECT_THROW(ReadSettingsQuery("acres=50%20000", BadValues::Refused), SettingRefused);
  EXPECT_EQ(ReadSettingsQuery("acres=%2060000%20", BadValues::Refused).Settings.Acres, 60000);
}

}  // namespace
}  // namespace quorvel::settings
