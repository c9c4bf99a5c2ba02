/*
 * Turns a setting's stored number into the JavaScript value that its kind calls for.
 */
#include "js_values.h"

#include "vocabulary/setting_rules.h"

namespace quorvel::web::js {

val SettingValue(const settings::Setting& setting, std::int64_t value) {
  if (setting.Kind == settings::SettingKind::WholeNumber) return Number(value);
  if (setting.Kind != settings::SettingKind::ListOf)
    return Text(settings::ValueText(setting, value));
  std::vector<val> keys;
  // Bit i stands for choice i: a value of 5 gives the keys of choices 0 and 2, and 0 gives an
  // empty array.
  for (std::size_t i = 0; i < setting.Choices.size(); ++i) {
    if ((value & (std::int64_t{1} << i)) != 0) keys.push_back(Text(setting.Choices[i].Key));
  }
  return Array(keys);
}

}  // namespace quorvel::web::js
