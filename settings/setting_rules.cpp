/*
 * Reads, writes and words a setting's value by the kind of its table row. Each value is one
 * integer: the number itself, the index of a choice, or for a list one bit for each choice. The
 * order of a row's choices therefore gives stored values their meaning, and ReadSetting, ValueText
 * and ValueCaption must agree on it. Reading reports a fault beside a value instead of throwing,
 * which leaves the caller to correct or to refuse with the line from Refusal.
 */
#include "setting_rules.h"

#include "vocabulary/printable_text.h"
#include "whole_number.h"

namespace quorvel::settings {
namespace {

// The index of the choice with this key (or, where captions are taken too,
// this caption), or -1.
std::int64_t ChoiceIndex(const Setting& setting, std::string_view text, bool captionsToo) {
  for (std::size_t i = 0; i < setting.Choices.size(); ++i) {
    const Choice& choice = setting.Choices[i];
    if (text == choice.Key || (captionsToo && text == choice.Caption)) {
      return static_cast<std::int64_t>(i);
    }
  }
  return -1;
}

// A comma list of keys: every key read is kept, so that a reader that
// corrects instead of refusing keeps the keys that are keys.
Reading ReadList(const Setting& setting, std::string_view text) {
  // Empty text is a fault with no bits set; unlike the other kinds, a list does not fall back to
  // the row's default.
  if (text.empty()) return {Fault::Empty, 0};
  Reading reading;
  std::string_view rest = text;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::int64_t index = ChoiceIndex(setting, rest.substr(0, comma), false);
    // An unknown key marks the fault but the loop goes on. With the choices a, b and c, the text
    // "c,x,a" gives NotAChoice and the value 4 + 1 = 5. Blanks are not trimmed, so " a" is not the
    // key "a".
    if (index < 0) {
      reading.Fault = Fault::NotAChoice;
    } else {
      // Setting a bit twice changes nothing, so a repeated key is no fault.
      reading.Value |= std::int64_t{1} << index;
    }
    // The return must come before the step past the comma: npos + 1 wraps to 0, nothing would be
    // removed and the loop would not end.
    if (comma == std::string_view::npos) return reading;
    rest.remove_prefix(comma + 1);
  }
}

std::string KeyList(const Setting& setting, std::string_view last) {
  std::string keys;
  for (std::size_t i = 0; i < setting.Choices.size(); ++i) {
    if (i > 0) keys += i + 1 == setting.Choices.size() ? last : ", ";
    keys += setting.Choices[i].Key;
  }
  return keys;
}

}  // namespace

Reading ReadSetting(const Setting& setting, std::string_view text) {
  switch (setting.Kind) {
    case SettingKind::WholeNumber: {
      const WholeNumber number = ReadWholeNumber(text, setting.Smallest, setting.Largest);
      if (number.Reading == NumberReading::Whole) return {Fault::None, number.Value};
      // The value that came with the out-of-range reading is passed on, not the default, so a
      // correcting caller can stay near what was given.
      if (number.Reading == NumberReading::OutOfRange) return {Fault::OutOfRange, number.Value};
      return {text.empty() ? Fault::Empty : Fault::NotWhole, setting.Default()};
    }
    case SettingKind::OneOf:
    case SettingKind::YesNo: {
      // Captions count only for one of a list; a yes or no is read by its keys alone.
      const std::int64_t index = ChoiceIndex(setting, text, setting.Kind == SettingKind::OneOf);
      if (index >= 0) return {Fault::None, index};
      return {text.empty() ? Fault::Empty : Fault::NotAChoice, setting.Default()};
    }
    case SettingKind::ListOf:
      return ReadList(setting, text);
  }
  // Reached only by a kind that matches no case above, which is an error in the table and not in
  // the text.
  throw std::logic_error("a setting of no kind");
}

std::string Accepts(const Setting& setting) {
  switch (setting.Kind) {
    case SettingKind::WholeNumber:
      return WholeNumberRange(setting.Smallest, setting.Largest);
    case SettingKind::OneOf:
      return "one of " + KeyList(setting, ", ") + " (or the Czech name)";
    case SettingKind::ListOf:
      return "a comma list of " + KeyList(setting, ", ");
    case SettingKind::YesNo:
      // "yes or no": the answer that changes something first.
      return std::string(setting.Choices.at(1).Key) + " or " +
             std::string(setting.Choices.at(0).Key);
  }
  throw std::logic_error("a setting of no kind");
}

std::string OptionName(std::string_view key) { return "--" + std::string(key); }

std::string SettingName(const Setting& setting) {
  return setting.OwnOption ? OptionName(setting.Key) : std::string(setting.Key);
}

// For a number, each fault but OutOfRange is worded as NotWhole, Empty included. The other kinds
// share one sentence whatever the fault, so there the fault is not looked at.
std::string Refusal(const Setting& setting, std::string_view text, Fault fault) {
  if (setting.Kind == SettingKind::WholeNumber) {
    return NumberRefusal(
        SettingName(setting), setting.Smallest, setting.Largest, text,
        fault == Fault::OutOfRange ? NumberReading::OutOfRange : NumberReading::NotWhole);
  }
  return SettingName(setting) + " takes " + Accepts(setting) + ", not " + Quoted(text);
}

std::string ValueText(const Setting& setting, std::int64_t value) {
  switch (setting.Kind) {
    case SettingKind::WholeNumber:
      return std::to_string(value);
    case SettingKind::OneOf:
    case SettingKind::YesNo:
      // The value must be an index that ReadSetting could have returned for this row.
      return std::string(setting.Choices.at(static_cast<std::size_t>(value)).Key);
    case SettingKind::ListOf: {
      std::string keys;
      // Keys come out in the table's order, not as they were typed: "c,a" is read as 5 and written
      // "a,c". Bits beyond the last choice are ignored.
      for (std::size_t i = 0; i < setting.Choices.size(); ++i) {
        if ((value & (std::int64_t{1} << i)) == 0) continue;
        // No blank after the comma, since ReadList would take it as part of the next key.
        if (!keys.empty()) keys += ',';
        keys += setting.Choices[i].Key;
      }
      return keys;
    }
  }
  throw std::logic_error("a setting of no kind");
}

std::string ValueCaption(const Setting& setting, std::int64_t value) {
  switch (setting.Kind) {
    case SettingKind::WholeNumber:
      return std::to_string(value);
    case SettingKind::OneOf:
    case SettingKind::YesNo:
      return std::string(setting.Choices.at(static_cast<std::size_t>(value)).Caption);
    // With no bit set the result is empty, which SettingsLine relies on to leave the setting out.
    // The " , " between captions is for display; ReadList does not take this form back.
    case SettingKind::ListOf: {
      std::string captions;
      for (std::size_t i = 0; i < setting.Choices.size(); ++i) {
        if ((value & (std::int64_t{1} << i)) == 0) continue;
        captions += (captions.empty() ? "" : " , ") + std::string(setting.Choices[i].Caption);
      }
      return captions;
    }
  }
  throw std::logic_error("a setting of no kind");
}

}  // namespace quorvel::settings
