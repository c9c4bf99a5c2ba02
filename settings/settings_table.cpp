/*
 * Builds the table that ties each setting's key, texts and limits to the functions that read and
 * write it in GubSettings. MakeTable fills the rows, SettingsTable keeps them, and FindSetting and
 * SettingOf search them by key. A value passes through Get and Set as one std::int64_t whatever
 * its type in the struct, so callers can treat numbers, choices, lists and switches alike. The
 * setters convert without checking limits, so a caller must bring a value within its row's limits
 * before calling Set.
 */
#include "settings_table.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "land_limits.h"
#include "vocabulary/race_names.h"

namespace quorvel::settings {
namespace {

// The counts are stored as std::int32_t, so this is the largest value SetNumber can store
// unchanged.
constexpr std::int64_t kMostCount = std::numeric_limits<std::int32_t>::max();

// The field is a template argument because a row holds plain function pointers, which can carry no
// data of their own: each field gets its own pair of functions.
template <std::int32_t PlainSettings::*Field>
std::int64_t GetNumber(const GubSettings& settings) {
  return settings.*Field;
}
template <std::int32_t PlainSettings::*Field>
void SetNumber(GubSettings& settings, std::int64_t value) {
  // The cast checks nothing, so the Largest of a row that uses this setter must fit in 32 bits.
  settings.*Field = static_cast<std::int32_t>(value);
}

template <bool PlainSettings::*Field>
std::int64_t GetSwitch(const GubSettings& settings) {
  // 0 and 1 are also the places of "no" and "yes" in NoAndYes, which lets a switch be read and
  // written as a choice.
  return settings.*Field ? 1 : 0;
}
template <bool PlainSettings::*Field>
void SetSwitch(GubSettings& settings, std::int64_t value) {
  settings.*Field = value != 0;
}

// These counts sit in Own.Mix, out of reach of a pointer to a PlainSettings member, and so need
// their own pair of accessors. Setting one leaves Own.Given alone; turning that on is left to the
// reader of the settings.
template <std::int32_t BuildingMix::*Field>
std::int64_t GetOwn(const GubSettings& settings) {
  return settings.Own.Mix.*Field;
}
template <std::int32_t BuildingMix::*Field>
void SetOwn(GubSettings& settings, std::int64_t value) {
  settings.Own.Mix.*Field = static_cast<std::int32_t>(value);
}
std::int64_t GetOwnGiven(const GubSettings& settings) { return settings.Own.Given ? 1 : 0; }
void SetOwnGiven(GubSettings& settings, std::int64_t value) { settings.Own.Given = value != 0; }

// The enumerator's number serves as the index into RaceChoices, so Race must count from 0 in the
// order of kRaceNames. Reordering only one of them would pair keys with the wrong races.
std::int64_t GetRace(const GubSettings& settings) { return static_cast<int>(settings.Race); }
void SetRace(GubSettings& settings, std::int64_t value) {
  settings.Race = static_cast<Race>(value);
}

// A bit for each missing facility, by its place among the facility boxes.
std::int64_t GetMissing(const GubSettings& settings) {
  std::int64_t missing = 0;
  for (std::size_t i = 0; i < kFacilityNames.size(); ++i) {
    // With only the facilities at places 0 and 2 missing, the result is 1 + 4 = 5. The 1 is
    // widened before the shift so that places past 31 would not overflow an int.
    if (!(settings.Facilities.*kFacilityNames[i].present)) missing |= std::int64_t{1} << i;
  }
  return missing;
}
void SetMissing(GubSettings& settings, std::int64_t missing) {
  // Every facility is written, not just the missing ones: 5 marks places 0 and 2 missing and all
  // others present, and 0 makes them all present. Bits beyond the last facility are ignored.
  for (std::size_t i = 0; i < kFacilityNames.size(); ++i) {
    settings.Facilities.*kFacilityNames[i].present = (missing & (std::int64_t{1} << i)) == 0;
  }
}

// Only "yes" asks for research points; the window's other answers, the
// hidden one included, read as "no".
std::int64_t GetResearch(const GubSettings& settings) {
  return ProducesResearchPoints(settings.ScienceMode) ? 1 : 0;
}
void SetResearch(GubSettings& settings, std::int64_t value) {
  // Writing back what GetResearch returned can change the mode: one that produces no points comes
  // back as NoPoints, whichever it was before.
  settings.ScienceMode = value != 0 ? ResearchMode::ProducePoints : ResearchMode::NoPoints;
}

// A Choice holds only views, so the names it is made from must outlive the table.
std::vector<Choice> RaceChoices() {
  std::vector<Choice> choices;
  choices.reserve(kRaceNames.size());
  for (const RaceName& race : kRaceNames) choices.push_back({race.key, race.caption});
  return choices;
}

// The order must stay that of kFacilityNames, since a choice's place here is also its bit in
// GetMissing and SetMissing.
std::vector<Choice> FacilityChoices() {
  std::vector<Choice> choices;
  choices.reserve(kFacilityNames.size());
  for (const FacilityName& facility : kFacilityNames) {
    choices.push_back({facility.key, facility.caption});
  }
  return choices;
}

// The research dialog's two words, in the order of yes/no's values.
std::vector<Choice> NoAndYes() { return {{"no", "ne"}, {"yes", "ano"}}; }

// A row names only the fields its kind uses; the others keep their
// defaults, which GCC's -Wextra would ask to be written out in every row.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
std::vector<Setting> MakeTable() {
  using enum SettingKind;
  // Fields must be named in the order Setting declares them, or the row does not compile. Keys
  // must be unique, as a search stops at the first match, and a Switch must name the key of
  // another row, or SettingOf throws when its count is given. For the gub's own buildings, each
  // count's Largest bounds that count alone; FitIn and FitWith bound the sum. With 50,000 acres
  // and 150 lairs, the three counts together may take 49,850.
  return {
      {.Key = "acres",
       .Caption = "Rozloha gubu : ",
       .Name = "Rozloha gubu",
       .Unit = "akrů",
       .Kind = WholeNumber,
       .Help = "land of the gub in acres",
       .Smallest = kSmallestLand,
       .Largest = kLargestLand,
       .Get = GetNumber<&PlainSettings::Acres>,
       .Set = SetNumber<&PlainSettings::Acres>},
      {.Key = "lairs",
       .Caption = "akrů . Z toho je Dračích Doupat :",
       .Name = "Dračí Doupata",
       .Kind = WholeNumber,
       .Help = "dragon lairs",
       .Smallest = 0,
       .Largest = 1000,
       .Get = GetNumber<&PlainSettings::DragonLairs>,
       .Set = SetNumber<&PlainSettings::DragonLairs>},
      {.Key = "race",
       .Caption = "Rasa",
       .Name = "Rasa",
       .Kind = OneOf,
       .Help = "the race",
       .Choices = RaceChoices(),
       .Get = GetRace,
       .Set = SetRace},
      {.Key = "without",
       .Caption = "Chybí",
       .Name = "chybí",
       .Kind = ListOf,
       .Help = "missing facilities",
       .Choices = FacilityChoices(),
       .Get = GetMissing,
       .Set = SetMissing},
      {.Key = "research",
       .Caption = "Věda",
       .Name = "Věda",
       .Kind = YesNo,
       .Help = "yes if the gub must produce research",
       .Choices = NoAndYes(),
       .Get = GetResearch,
       .Set = SetResearch},
      {.Key = "use-presets",
       .Caption = "Počítat s budovami :",
       .Kind = YesNo,
       .Choices = NoAndYes(),
       .OwnOption = false,
       .Get = GetSwitch<&PlainSettings::UsePresetBuildings>,
       .Set = SetSwitch<&PlainSettings::UsePresetBuildings>},
      {.Key = "preset-houses",
       .Caption = "Domy :",
       .Name = "Domy",
       .Kind = WholeNumber,
       .Help = "preset houses (the search with preset houses)",
       .Smallest = 0,
       .Largest = kMostCount,
       .Switch = "use-presets",
       .Get = GetNumber<&PlainSettings::PresetHouses>,
       .Set = SetNumber<&PlainSettings::PresetHouses>},
      {.Key = "preset-economic",
       .Caption = "Ekonomické budovy :",
       .Name = "Ekonomické budovy",
       .Kind = WholeNumber,
       .Help = "preset economic buildings (the same search)",
       .Smallest = 0,
       .Largest = kMostCount,
       .Switch = "use-presets",
       .Get = GetNumber<&PlainSettings::PresetEconomicBuildings>,
       .Set = SetNumber<&PlainSettings::PresetEconomicBuildings>},
      {.Key = "use-non-mage-people",
       .Caption = "Počítat s lidmi :",
       .Kind = YesNo,
       .Choices = NoAndYes(),
       .OwnOption = false,
       .Get = GetSwitch<&PlainSettings::UseNonMagePeople>,
       .Set = SetSwitch<&PlainSettings::UseNonMagePeople>},
      {.Key = "non-mage-people",
       .Caption = "Lidi mimo mágy :",
       .Name = "Lidi mimo mágy",
       .Kind = WholeNumber,
       .Help = "people who are neither mages nor scientists",
       .Smallest = 0,
       .Largest = kMostCount,
       .Switch = "use-non-mage-people",
       .Get = GetNumber<&PlainSettings::NonMagePeople>,
       .Set = SetNumber<&PlainSettings::NonMagePeople>},
      // The buildings the gub has: all three or none, never with preset
      // buildings (which replace the houses the model gives a mix), and
      // with the lairs no more than the land.
      {.Key = kOwnBuildingsKey,
       .Caption = "Tvoje budovy",
       .Kind = YesNo,
       .Help = "the buildings the gub has",
       .Choices = NoAndYes(),
       .OwnOption = false,
       .CountsTogether = true,
       .Excludes = "use-presets",
       .FitIn = "acres",
       .FitWith = "lairs",
       .Get = GetOwnGiven,
       .Set = SetOwnGiven},
      {.Key = "ley-lines",
       .Caption = "Siločáry",
       .Name = "Siločáry",
       .Kind = WholeNumber,
       .Help = "ley lines the gub has (BUILDINGS, with --universities and --libraries)",
       .Smallest = 0,
       .Largest = kLargestLand,
       .Switch = kOwnBuildingsKey,
       .Get = GetOwn<&BuildingMix::LeyLines>,
       .Set = SetOwn<&BuildingMix::LeyLines>},
      {.Key = "universities",
       .Caption = "Univerzity",
       .Name = "Univerzity",
       .Kind = WholeNumber,
       .Help = "universities the gub has (BUILDINGS, with --ley-lines and --libraries)",
       .Smallest = 0,
       .Largest = kLargestLand,
       .Switch = kOwnBuildingsKey,
       .Get = GetOwn<&BuildingMix::Universities>,
       .Set = SetOwn<&BuildingMix::Universities>},
      {.Key = "libraries",
       .Caption = "Knihovny",
       .Name = "Knihovny",
       .Kind = WholeNumber,
       .Help = "libraries the gub has (BUILDINGS, with --ley-lines and --universities)",
       .Smallest = 0,
       .Largest = kLargestLand,
       .Switch = kOwnBuildingsKey,
       .Get = GetOwn<&BuildingMix::Libraries>,
       .Set = SetOwn<&BuildingMix::Libraries>},
  };
}
#pragma GCC diagnostic pop

}  // namespace

std::span<const Setting> SettingsTable() {
  // Built on the first call and never changed after, so the span and the row pointers handed out
  // stay valid while the program runs. Being local, it is also ready for a caller that runs during
  // static initialisation.
  static const std::vector<Setting> table = MakeTable();
  return table;
}

const Setting* FindSetting(std::string_view key) {
  for (const Setting& setting : SettingsTable()) {
    // The match is exact, upper and lower case included: "Acres" finds nothing.
    if (setting.Key == key) return &setting;
  }
  return nullptr;
}

const Setting& SettingOf(std::string_view key) {
  if (const Setting* setting = FindSetting(key)) return *setting;
  // For keys written in the program, such as a row's Switch, where a miss is a programming error.
  // Keys typed by a user go through FindSetting, whose nullptr can be answered with a message.
  throw std::logic_error("no setting is called " + std::string(key));
}

GubSettings DefaultSettings() {
  GubSettings settings;
  // Most rows just write back the value a fresh GubSettings already holds. Research is the
  // exception: a default mode that produces no points ends up as NoPoints, so readings start from
  // one of the two modes the table can express.
  for (const Setting& setting : SettingsTable()) setting.Set(settings, setting.Default());
  return settings;
}

}  // namespace quorvel::settings
