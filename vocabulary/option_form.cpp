#include "option_form.h"

#include "setting_rules.h"
#include "settings_table.h"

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

std::vector<std::string> ChangedSettings(const GubSettings& from, const GubSettings& to) {
  std::vector<std::string> changed;
  for (const Setting& setting : SettingsTable()) {
    if (!InUse(setting, from) && !InUse(setting, to)) continue;
    const std::int64_t value = setting.Get(to);
    if (value == setting.Get(from)) continue;
    changed.push_back(std::string(setting.Key) + "=" + ValueText(setting, value));
  }
  return changed;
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
