#include "option_form.h"

#include "setting_rules.h"
#include "settings_table.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/race_names.h"

namespace quorvel::settings {
namespace {

// A count whose switch is off does nothing: no option, no name, no change.
bool InUse(const Setting& setting, const GubSettings& settings) {
  return setting.Switch.empty() || SettingOf(setting.Switch).Get(settings) != 0;
}

// Whether the setting is written at all: a list with nothing chosen is the
// option left out, as the command line takes it.
bool Written(const Setting& setting, const GubSettings& settings) {
  if (!setting.OwnOption || !InUse(setting, settings)) return false;
  return setting.Kind != SettingKind::ListOf || setting.Get(settings) != 0;
}

// The facilities a gub lacks as a player names them: "Všechna zařízení"
// for none, else "Bez" and their names after it, the last joined by "a".
// The table's one list is of the missing facilities, its bits in the order
// of kFacilityNames.
std::string MissingFacilitiesInWords(std::int64_t missing) {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < kFacilityNames.size(); ++i) {
    if ((missing & (std::int64_t{1} << i)) != 0) names.push_back(kFacilityNames[i].genitive);
  }
  if (names.empty()) return std::string(words::kAllFacilities);
  std::string text(words::kWithoutFacilities);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i == 0) {
      text += " ";
    } else if (i + 1 == names.size()) {
      text += " ";
      text += words::kAndTheLast;
      text += " ";
    } else {
      text += " , ";
    }
    text += names[i];
  }
  return text;
}

// A switch has no name of its own for a line of settings, which names its
// counts instead; a change of it is named by its caption without the colon
// the window puts after it ("Počítat s budovami").
std::string_view NameOfChange(const Setting& setting) {
  if (!setting.Name.empty()) return setting.Name;
  std::string_view caption = setting.Caption;
  while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':')) {
    caption.remove_suffix(1);
  }
  return caption;
}

std::string ChangeInWords(const Setting& setting, std::int64_t value) {
  if (setting.Kind == SettingKind::ListOf) return MissingFacilitiesInWords(value);
  std::string text(NameOfChange(setting));
  text += " ";
  text += ValueCaption(setting, value);
  if (!setting.Unit.empty()) {
    text += " ";
    text += setting.Unit;
  }
  return text;
}

}  // namespace

std::vector<OptionValue> OptionForm(const GubSettings& settings) {
  std::vector<OptionValue> options;
  for (const Setting& setting : SettingsTable()) {
    if (Written(setting, settings)) {
      options.push_back({setting.Key, ValueText(setting, setting.Get(settings))});
    }
  }
  return options;
}

std::string CommandLineText(const GubSettings& settings) {
  std::string text;
  for (const OptionValue& option : OptionForm(settings)) {
    if (!text.empty()) text += ' ';
    text += OptionName(option.Key);
    text += ' ';
    text += option.Value;
  }
  return text;
}

namespace {

// Each setting in use on either side whose value to gives another value
// than from, in the table's order, with to's value.
template <typename OnChange>
void ForEachChange(const GubSettings& from, const GubSettings& to, OnChange onChange) {
  for (const Setting& setting : SettingsTable()) {
    if (!InUse(setting, from) && !InUse(setting, to)) continue;
    const std::int64_t value = setting.Get(to);
    if (value != setting.Get(from)) onChange(setting, value);
  }
}

}  // namespace

std::vector<std::string> ChangedSettings(const GubSettings& from, const GubSettings& to) {
  std::vector<std::string> changed;
  ForEachChange(from, to, [&changed](const Setting& setting, std::int64_t value) {
    changed.push_back(std::string(setting.Key) + "=" + ValueText(setting, value));
  });
  return changed;
}

std::string ChangesInWords(const GubSettings& from, const GubSettings& to) {
  std::string text;
  ForEachChange(from, to, [&text](const Setting& setting, std::int64_t value) {
    if (!text.empty()) text += " , ";
    text += ChangeInWords(setting, value);
  });
  return text;
}

std::string SettingsLine(const GubSettings& settings) {
  std::string line;
  for (const Setting& setting : SettingsTable()) {
    if (setting.Name.empty() || !InUse(setting, settings)) continue;
    const std::string value = ValueCaption(setting, setting.Get(settings));
    if (value.empty()) continue;  // no facility missing
    if (!line.empty()) line += " , ";
    line += setting.Name;
    line += ' ';
    line += value;
    if (!setting.Unit.empty()) {
      line += ' ';
      line += setting.Unit;
    }
  }
  return line;
}

}  // namespace quorvel::settings
