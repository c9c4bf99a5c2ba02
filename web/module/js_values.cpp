/*
 * Builds the JavaScript values of the module's answers; a setting's value becomes a number, a text
 * or an array of keys according to its kind.
 */
#include "js_values.h"

#include "settings/setting_rules.h"

namespace quorvel::web::js {

val Text(std::string_view text) { return val(std::string(text)); }

val Number(std::int64_t number) { return val(static_cast<double>(number)); }

val Object(std::initializer_list<std::pair<const char*, val>> members) {
  val object = val::object();
  for (const auto& [key, value] : members) object.set(key, value);
  return object;
}

val Array(const std::vector<val>& items) {
  val array = val::array();
  for (const val& item : items) array.call<void>("push", item);
  return array;
}

val SettingValue(const settings::Setting& setting, std::int64_t value) {
  if (setting.Kind == settings::SettingKind::WholeNumber) return Number(value);
  if (setting.Kind != settings::SettingKind::ListOf)
    return Text(settings::ValueText(setting, value));
  std::vector<val> keys;
  // Bit i of the value stands for Choices[i]: 5 gives the first and third keys, 0 an empty array.
  // Reordering the choices would change what a value means.
  for (std::size_t i = 0; i < setting.Choices.size(); ++i) {
    if ((value & (std::int64_t{1} << i)) != 0) keys.push_back(Text(setting.Choices[i].Key));
  }
  return Array(keys);
}

}  // namespace quorvel::web::js
