#include "pin_text.h"

#include "option_form.h"
#include "settings_table.h"

namespace quorvel::settings {
namespace {

struct PinPair {
  std::string_view Key;
  std::string_view Value;  // "" for a pair without its separator
};

// The pairs in the order given; empty pieces ("a:1;;b:2") are none.
std::vector<PinPair> PinPairs(std::string_view text) {
  std::vector<PinPair> pairs;
  while (!text.empty()) {
    const std::size_t end = text.find(kPinPairSeparator);
    const std::string_view part = text.substr(0, end);
    if (!part.empty()) {
      const std::size_t colon = part.find(kPinValueSeparator);
      pairs.push_back(
          {part.substr(0, colon), colon == std::string_view::npos ? "" : part.substr(colon + 1)});
    }
    text = end == std::string_view::npos ? "" : text.substr(end + 1);
  }
  return pairs;
}

// Whether the reader takes something of the pair: an option of a setting
// with a value, whether or not the value is within the setting's limits.
bool Usable(const PinPair& pair) {
  const Setting* setting = FindSetting(pair.Key);
  return setting != nullptr && setting->OwnOption && !pair.Value.empty();
}

}  // namespace

std::string PinText(const GubSettings& settings) {
  std::string text;
  for (const OptionValue& option : OptionForm(settings)) {
    if (!text.empty()) text += kPinPairSeparator;
    text += option.Key;
    text += kPinValueSeparator;
    text += option.Value;
  }
  return text;
}

PinReading ReadPin(std::string_view text) {
  SettingsReader reader(BadValues::Default, false);
  bool usable = false;
  for (const PinPair& pair : PinPairs(text)) {
    usable = usable || Usable(pair);
    reader.Give(pair.Key, pair.Value);
  }
  // The settings first: reading them may correct counts that break a rule.
  std::optional<GubSettings> settings;
  if (usable) settings = reader.Settings();
  return {.Settings = settings, .Corrections = reader.Corrections()};
}

}  // namespace quorvel::settings
