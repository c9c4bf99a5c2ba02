#include "count_rules.h"

#include "setting_rules.h"

namespace quorvel::settings {
namespace {

// The counts of a switch among the table's rows: all, those given, or those
// missing.
enum class Counts { All, Given, Missing };

bool Counted(const Setting& setting, std::string_view switchKey, Counts counts,
             const GivenKeys& given) {
  if (setting.Switch != switchKey) return false;
  if (counts == Counts::All) return true;
  return given.contains(setting.Key) == (counts == Counts::Given);
}

std::size_t CountOf(std::string_view switchKey, Counts counts, const GivenKeys& given) {
  std::size_t total = 0;
  for (const Setting& setting : SettingsTable())
    total += Counted(setting, switchKey, counts, given);
  return total;
}

// "--a", "--a and --b", "--a, --b and --c", added part by part, as the
// page's module's other texts are: every joined temporary costs it bytes.
void AddOptionList(std::string& text, std::string_view switchKey, Counts counts,
                   const GivenKeys& given) {
  const std::size_t total = CountOf(switchKey, counts, given);
  std::size_t listed = 0;
  for (const Setting& setting : SettingsTable()) {
    if (!Counted(setting, switchKey, counts, given)) continue;
    if (listed > 0) text += listed + 1 == total ? " and " : ", ";
    text += SettingName(setting);
    ++listed;
  }
}

void AddCountsNamed(std::string& text, const Setting& switchRow) {
  AddOptionList(text, switchRow.Key, Counts::All, {});
  if (switchRow.Help.empty()) return;
  text += " (";
  text += switchRow.Help;
  text += ")";
}

void AddValue(std::string& text, const Setting& setting, const GubSettings& settings) {
  text += SettingName(setting);
  text += " ";
  text += ValueText(setting, setting.Get(settings));
}

// The first count given, or the first of all: what a correction leaves out.
const Setting& Named(std::string_view switchKey, const GivenKeys& given) {
  const Setting* first = nullptr;
  for (const Setting& setting : SettingsTable()) {
    if (setting.Switch != switchKey) continue;
    if (given.contains(setting.Key)) return setting;
    if (first == nullptr) first = &setting;
  }
  return *first;
}

// What the counts and the setting they fit with take of the land.
std::int64_t Taken(const Setting& switchRow, const GubSettings& settings) {
  std::int64_t taken = 0;
  for (const Setting& setting : SettingsTable()) {
    if (setting.Switch == switchRow.Key) taken += setting.Get(settings);
  }
  if (!switchRow.FitWith.empty()) taken += SettingOf(switchRow.FitWith).Get(settings);
  return taken;
}

// The correction of the rule broken, with its line.
Correction Broken(const Setting& switchRow, Why why, const GubSettings& settings,
                  const GivenKeys& given) {
  std::string message;
  AddCountsNamed(message, switchRow);
  if (why == Why::Incomplete) {
    message += " go together: ";
    AddOptionList(message, switchRow.Key, Counts::Missing, given);
    message += CountOf(switchRow.Key, Counts::Missing, given) == 1 ? " is missing" : " are missing";
  } else if (why == Why::Conflict) {
    message += " do not go with ";
    AddOptionList(message, switchRow.Excludes, Counts::All, given);
    message += ": give one or the other";
  } else {
    if (!switchRow.FitWith.empty()) {
      message += " and ";
      AddValue(message, SettingOf(switchRow.FitWith), settings);
    }
    message += " take ";
    message += std::to_string(Taken(switchRow, settings));
    message += " acres, more than ";
    AddValue(message, SettingOf(switchRow.FitIn), settings);
  }
  const Setting& named = Named(switchRow.Key, given);
  return Correction{std::string(named.Key), ValueText(named, named.Get(settings)), "", why,
                    std::move(message)};
}

}  // namespace

std::optional<Correction> BrokenCountRule(const Setting& switchRow, const GubSettings& settings,
                                          const GivenKeys& given) {
  if (switchRow.Get(settings) == 0 || CountOf(switchRow.Key, Counts::All, given) == 0) {
    return std::nullopt;
  }
  // Some counts given and some not (a switch given itself, as a form gives
  // its box, with no counts at all, keeps them at their defaults).
  if (switchRow.CountsTogether && CountOf(switchRow.Key, Counts::Missing, given) > 0 &&
      CountOf(switchRow.Key, Counts::Given, given) > 0) {
    return Broken(switchRow, Why::Incomplete, settings, given);
  }
  if (!switchRow.Excludes.empty() && SettingOf(switchRow.Excludes).Get(settings) != 0) {
    return Broken(switchRow, Why::Conflict, settings, given);
  }
  if (!switchRow.FitIn.empty() &&
      Taken(switchRow, settings) > SettingOf(switchRow.FitIn).Get(settings)) {
    return Broken(switchRow, Why::OutOfRange, settings, given);
  }
  return std::nullopt;
}

std::string CountsNamed(const Setting& switchRow) {
  std::string named;
  AddCountsNamed(named, switchRow);
  return named;
}

void LeaveCountsOut(const Setting& switchRow, GubSettings& settings) {
  switchRow.Set(settings, 0);
  for (const Setting& setting : SettingsTable()) {
    if (setting.Switch == switchRow.Key) setting.Set(settings, setting.Default());
  }
}

}  // namespace quorvel::settings
