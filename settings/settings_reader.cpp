/*
 * Turns key and text pairs into a GubSettings, and answers a value it can't use either with an
 * exception or with a substitute and a Correction. Give looks the key up in the settings table,
 * turns away unknown and repeated keys, and hands the rest to GiveKnown, which writes into
 * settings_. Refusals pass through Refuse, where badValues_ decides between throwing and
 * recording. Settings() then has Read work out the switches from given_ and check the rules
 * between counts, so the Give calls must come first.
 */
#include "settings_reader.h"

#include <utility>

#include "count_rules.h"
#include "settings_table.h"
#include "vocabulary/printable_text.h"
#include "whole_number.h"

namespace quorvel::settings {
namespace {

Why WhyOf(Fault fault) {
  switch (fault) {
    case Fault::Empty:
      return Why::Empty;
    case Fault::NotWhole:
      return Why::NotWhole;
    case Fault::OutOfRange:
      return Why::OutOfRange;
    case Fault::NotAChoice:
    case Fault::None:
      break;
  }
  return Why::NotAChoice;
}

}  // namespace

std::string_view WhyName(Why why) {
  switch (why) {
    case Why::Empty:
      return "empty";
    case Why::NotWhole:
      return "not-whole";
    case Why::OutOfRange:
      return "out-of-range";
    case Why::NotAChoice:
      return "not-a-choice";
    case Why::GivenTwice:
      return "given-twice";
    case Why::UnknownKey:
      return "unknown-key";
    case Why::BadRange:
      return "bad-range";
    case Why::BadPin:
      return "bad-pin";
    case Why::TooMany:
      return "too-many";
    case Why::Incomplete:
      return "incomplete";
    case Why::Conflict:
      return "conflict";
  }
  // Reached only by a number that is no enumerator; with no default case, a compiler that checks
  // switches can point out a new Why left without a name.
  return "";
}

SettingsReader::SettingsReader(BadValues badValues, bool switchesToo)
    : SettingsReader(badValues, switchesToo, DefaultSettings()) {}

// The keys of start are not put into given_, so giving one here replaces its value instead of
// counting as given twice, and a count that start holds turns no switch on.
SettingsReader::SettingsReader(BadValues badValues, bool switchesToo, const GubSettings& start)
    : badValues_(badValues), switchesToo_(switchesToo), settings_(start) {}

void SettingsReader::Give(std::string_view key, std::string_view text) {
  const Setting* setting = FindSetting(key);
  if (setting == nullptr || (!setting->OwnOption && !switchesToo_)) {
    Refuse({std::string(key), std::string(text), "", Why::UnknownKey,
            "unknown setting " + Quoted(key) + "; the settings are " + KnownKeys()});
    return;
  }
  if (given_.contains(key)) {
    // This is the value in use, not the text first typed: after lairs=2000 was corrected to 1000,
    // a second lairs is reported against 1000. The first value stays.
    const std::string earlier = ValueText(*setting, setting->Get(settings_));
    Refuse({std::string(key), std::string(text), earlier, Why::GivenTwice,
            SettingName(*setting) + " was given twice (" + Quoted(earlier) + ", then " +
                Quoted(text) + "); give it once, with " + Accepts(*setting)});
    return;
  }
  // Recorded before the value is read, so a key whose value turns out bad still counts as given,
  // both for a repeat and for its switch.
  given_.emplace(key);
  GiveKnown(*setting, text);
}

void SettingsReader::GiveKnown(const Setting& setting, std::string_view text) {
  // The command line's way takes an empty list as none chosen: "--without="
  // is how a comparison's row names the variant that builds every facility,
  // and a script that passes the row's label back gets that variant. A link
  // and the form tell the player of an empty list, as of every empty value.
  if (setting.Kind == SettingKind::ListOf && text.empty() && badValues_ == BadValues::Refused) {
    setting.Set(settings_, 0);
    return;
  }
  // The page's form and link take a number with its digits grouped, as the
  // page shows them; the command line keeps its one form.
  const bool grouped = setting.Kind == SettingKind::WholeNumber && badValues_ != BadValues::Refused;
  // Only the reading sees the text without its groups, "50 000" as "50000"; the correction below
  // quotes the text as it was typed.
  const Reading reading =
      ReadSetting(setting, grouped ? WithoutDigitGroups(text) : std::string(text));
  std::int64_t used = reading.Value;
  if (reading.Fault != Fault::None) {
    const bool noNumber = reading.Fault == Fault::Empty || reading.Fault == Fault::NotWhole;
    // Only text that is no number falls to Smallest. One out of range keeps the limit the reading
    // chose, so lairs=1001 becomes 1000 and not 0.
    if (setting.Kind == SettingKind::WholeNumber && noNumber &&
        badValues_ == BadValues::LowerLimit) {
      used = setting.Smallest;
    }
    // Under BadValues::Refused this throws, so the Set below is not reached and the setting keeps
    // its earlier value.
    Refuse({std::string(setting.Key), std::string(text), ValueText(setting, used),
            WhyOf(reading.Fault), Refusal(setting, text, reading.Fault)});
  }
  setting.Set(settings_, used);
}

void SettingsReader::Correct(Correction correction) { Refuse(std::move(correction)); }

void SettingsReader::Refuse(Correction correction) {
  if (badValues_ == BadValues::Refused) {
    throw SettingRefused(correction.Key, correction.Message);
  }
  corrections_.push_back(std::move(correction));
}

GubSettings SettingsReader::Settings() {
  // Read adds corrections, so its result is kept: a second run would record them again. A Give
  // after this point no longer changes what is returned.
  if (!read_) read_ = Read();
  return *read_;
}

GubSettings SettingsReader::Read() {
  GubSettings settings = settings_;
  for (const Setting& count : SettingsTable()) {
    // A switch given outright wins over its counts: preset-houses=3000 alone turns use-presets on,
    // but with use-presets=no beside it the switch stays off.
    if (count.Switch.empty() || !given_.contains(count.Key) || given_.contains(count.Switch)) {
      continue;
    }
    SettingOf(count.Switch).Set(settings, 1);
  }
  for (const Setting& switchRow : SettingsTable()) {
    // The switches must be settled by the loop above before the rules are checked. Later rows are
    // checked against the same settings that LeaveCountsOut was handed for earlier ones.
    if (std::optional<Correction> broken = BrokenCountRule(switchRow, settings, given_)) {
      Refuse(std::move(*broken));
      LeaveCountsOut(switchRow, settings);
    }
  }
  return settings;
}

std::string SettingsReader::KnownKeys() const {
  std::string keys;
  for (const Setting& setting : SettingsTable()) {
    // The same test as in Give, so that the message lists just the keys that Give would take.
    if (!setting.OwnOption && !switchesToo_) continue;
    keys += (keys.empty() ? "" : ", ") + std::string(setting.Key);
  }
  return keys;
}

}  // namespace quorvel::settings
