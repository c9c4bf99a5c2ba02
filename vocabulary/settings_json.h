#pragma once
// A settings value as JSON, keyed by the settings' keys: a whole number as a
// number, one of a list and yes/no as the choice's key, a list as an array
// of keys. The web page holds its settings so and hands them back to the
// module as one JSON text, which is read here by the command line's rules.

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "gub_settings.h"
#include "settings_reader.h"

namespace quorvel::settings {

// Every setting, the switches included, in the table's order.
nlohmann::ordered_json SettingsJson(const GubSettings& settings);

struct JsonReading {
  GubSettings Settings;
  std::vector<Correction> Corrections;
};

// One JSON object of settings; a setting left out keeps its default, a count
// given turns its switch on unless the switch is given too. A member's value
// is read as the command line reads the text of its option: a text as it
// is, a whole number as its digits, yes/no also as true or false, a list
// also as an array of keys (an empty one chooses none, as the command line
// takes the option left out); anything else (a fraction, null, an object) is
// no value of any setting. With BadValues::Refused the first bad value or
// unknown key is thrown as SettingRefused; with any, a key given twice, and
// a text that is no JSON object, which kWholeSettingsKey names.
JsonReading ReadSettingsJson(std::string_view text, BadValues badValues);

// The key a refusal of the whole text names.
inline constexpr std::string_view kWholeSettingsKey = "settings";

}  // namespace quorvel::settings
