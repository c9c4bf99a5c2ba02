/*
 * Writes settings as a JSON object and reads such an object back. Reading turns a member into the
 * text its option would carry and gives it to a SettingsReader, which applies the value rules and
 * either gathers corrections or throws. Broken text, a value that is no object and a repeated key
 * are refused while parsing, whatever BadValues says, before the reader is made.
 */
#include "settings_json.h"

#include <set>
#include <string>

#include "printable_text.h"
#include "setting_rules.h"
#include "settings_table.h"

namespace quorvel::settings {
namespace {

nlohmann::ordered_json ValueJson(const Setting& setting, std::int64_t value) {
  if (setting.Kind == SettingKind::WholeNumber) return value;
  if (setting.Kind != SettingKind::ListOf) return ValueText(setting, value);
  // Starting from array() keeps a list with nothing chosen an empty array; a default-made value
  // would be null.
  nlohmann::ordered_json keys = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < setting.Choices.size(); ++i) {
    if ((value & (std::int64_t{1} << i)) != 0) keys.push_back(setting.Choices[i].Key);
  }
  return keys;
}

// The member's value as the text of the setting's option.
std::string TextOf(const nlohmann::ordered_json& value, const Setting* setting) {
  if (value.is_string()) return value.get<std::string>();
  // A number such as 50000.0 is held as floating point, so it misses this branch and reaches the
  // last dump with its point.
  if (value.is_number_integer()) return value.dump();
  const bool yesNo = setting != nullptr && setting->Kind == SettingKind::YesNo;
  if (value.is_boolean() && yesNo) {
    return std::string(setting->Choices.at(value.get<bool>() ? 1 : 0).Key);
  }
  const bool list = setting != nullptr && setting->Kind == SettingKind::ListOf;
  if (value.is_array() && list) {
    std::string keys;
    for (const nlohmann::ordered_json& key : value) {
      // One element that is no text spoils the whole array: the dump keeps the brackets and
      // quotes, so its pieces between commas do not match the bare keys.
      if (!key.is_string()) return value.dump();
      keys += (keys.empty() ? "" : ",") + key.get<std::string>();
    }
    return keys;
  }
  return value.dump();
}

// The object, every key of it once, in the order given: JSON keeps the last
// of two members of one name without a word, where the command line refuses
// an option given twice.
nlohmann::ordered_json ParsedObject(std::string_view text) {
  using Json = nlohmann::ordered_json;
  std::set<std::string> keys;
  const Json::parser_callback_t onceEach = [&](int depth, Json::parse_event_t event, Json& parsed) {
    // Depth 1 means the outer object's own keys; names repeated inside a nested value are not
    // checked. The SettingRefused thrown here passes the parse_error handler below, which does not
    // catch it.
    if (event == Json::parse_event_t::key && depth == 1 &&
        !keys.insert(parsed.get<std::string>()).second) {
      const std::string key = parsed.get<std::string>();
      throw SettingRefused(key, OptionName(key) + " was given twice; give it once");
    }
    return true;
  };
  Json object;
  try {
    object = Json::parse(text.begin(), text.end(), onceEach);
  } catch (const Json::parse_error& e) {
    throw SettingRefused(std::string(kWholeSettingsKey),
                         "the settings are one JSON object, and this is no JSON (at byte " +
                             std::to_string(e.byte) + ")");
  }
  if (!object.is_object()) {
    throw SettingRefused(std::string(kWholeSettingsKey),
                         "the settings are one JSON object, not " + Quoted(object.dump()));
  }
  return object;
}

}  // namespace

nlohmann::ordered_json SettingsJson(const GubSettings& settings) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const Setting& setting : SettingsTable()) {
    json[std::string(setting.Key)] = ValueJson(setting, setting.Get(settings));
  }
  return json;
}

JsonReading ReadSettingsJson(std::string_view text, BadValues badValues) {
  // Held in a variable because items() refers to the object and does not keep it alive.
  const nlohmann::ordered_json object = ParsedObject(text);
  SettingsReader reader(badValues, true);
  for (const auto& [key, value] : object.items()) {
    const Setting* setting = FindSetting(key);
    // An empty list chooses no key, which the command line says by leaving
    // the option out.
    const bool noKey = setting != nullptr && setting->Kind == SettingKind::ListOf &&
                       value.is_array() && value.empty();
    // An empty array would become empty text, which the list rule reports as Fault::Empty. A
    // skipped member does not count as given.
    if (!noKey) reader.Give(key, TextOf(value, setting));
  }
  // Settings() comes after the loop, since it decides the switches from the keys given.
  return {reader.Settings(), reader.Corrections()};
}

}  // namespace quorvel::settings
