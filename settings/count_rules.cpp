#include "count_rules.h"

#include <string>
#include <vector>

#include "setting_rules.h"

namespace quorvel::settings {
namespace {

std::vector<const Setting*> CountsOf(std::string_view switchKey) {
  std::vector<const Setting*> counts;
  for (const Setting& setting : SettingsTable()) {
    if (setting.Switch == switchKey) counts.push_back(&setting);
  }
  return counts;
}

// "--a", "--a and --b", "--a, --b and --c".
std::string OptionList(const std::vector<const Setting*>& settings) {
  std::string list;
  for (std::size_t i = 0; i < settings.size(); ++i) {
    if (i > 0) list += i + 1 == settings.size() ? " and " : ", ";
    list += SettingName(*settings[i]);
  }
  return list;
}

// The counts as a message names them: their options, and what the switch's
// row calls them.
std::string CountsNamed(const Setting& switchRow, const std::vector<const Setting*>& counts) {
  std::string named = OptionList(counts);
  if (!switchRow.Help.empty()) named += " (" + std::string(switchRow.Help) + ")";
  return named;
}

}  // namespace

std::optional<Correction> BrokenCountRule(const Setting& switchRow, const GubSettings& settings,
                                          const std::function<bool(std::string_view)>& given) {
  if (switchRow.Get(settings) == 0) return std::nullopt;
  const std::vector<const Setting*> counts = CountsOf(switchRow.Key);
  if (counts.empty()) return std::nullopt;
  // A correction names the first count given: that is what is left out.
  const Setting* named = counts.front();
  std::vector<const Setting*> missing;
  for (const Setting* count : counts) {
    if (!given(count->Key)) {
      missing.push_back(count);
    } else if (!given(named->Key)) {
      named = count;
    }
  }
  const auto broken = [&](Why why, std::string message) {
    return Correction{std::string(named->Key), ValueText(*named, named->Get(settings)), "", why,
                      std::move(message)};
  };
  const std::string counted = CountsNamed(switchRow, counts);
  if (switchRow.CountsTogether && !missing.empty() && missing.size() < counts.size()) {
    return broken(Why::Incomplete, counted + " go together: " + OptionList(missing) +
                                       (missing.size() == 1 ? " is" : " are") + " missing");
  }
  if (!switchRow.Excludes.empty() && SettingOf(switchRow.Excludes).Get(settings) != 0) {
    return broken(Why::Conflict, counted + " do not go with " +
                                     OptionList(CountsOf(switchRow.Excludes)) +
                                     ": give one or the other");
  }
  if (!switchRow.FitIn.empty()) {
    std::int64_t taken = 0;
    for (const Setting* count : counts) taken += count->Get(settings);
    std::string with;
    if (!switchRow.FitWith.empty()) {
      const Setting& also = SettingOf(switchRow.FitWith);
      taken += also.Get(settings);
      with = " and " + SettingName(also) + " " + ValueText(also, also.Get(settings));
    }
    const Setting& land = SettingOf(switchRow.FitIn);
    if (taken > land.Get(settings)) {
      return broken(Why::OutOfRange, counted + with + " take " + std::to_string(taken) +
                                         " acres, more than " + SettingName(land) + " " +
                                         ValueText(land, land.Get(settings)));
    }
  }
  return std::nullopt;
}

std::string CountsNamed(const Setting& switchRow) {
  return CountsNamed(switchRow, CountsOf(switchRow.Key));
}

void LeaveCountsOut(const Setting& switchRow, GubSettings& settings) {
  switchRow.Set(settings, 0);
  for (const Setting* count : CountsOf(switchRow.Key)) count->Set(settings, count->Default());
}

}  // namespace quorvel::settings
