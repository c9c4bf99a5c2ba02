#pragma once
// How a setting's value is read from text, as the command line reads its
// options and the web page its link and its form: the rule of the row's
// kind, what it accepts in words, and the one line that refuses a value.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "settings_table.h"

namespace quorvel::settings {

enum class Fault {
  None,
  Empty,       // no text at all
  NotWhole,    // no whole number
  OutOfRange,  // a whole number beyond the limits
  NotAChoice,  // not a key (or, for one of a list, a caption) of the choices
};

struct Reading {
  settings::Fault Fault = settings::Fault::None;
  // The value read. Beside a fault: the nearer limit of a number out of
  // range, the keys of a list that are keys, else the default.
  std::int64_t Value = 0;
};

Reading ReadSetting(const Setting& setting, std::string_view text);

// What the setting takes, as a message says it: "a whole number from 0 to
// 1000", "one of gin, broucek, ... (or the Czech name)", "yes or no".
std::string Accepts(const Setting& setting);

// The command line's option of a key: "--acres".
std::string OptionName(std::string_view key);

// How a message names a setting: its option, or for a switch, which has no
// option of its own, its key ("use-presets").
std::string SettingName(const Setting& setting);

// The one line that refuses text for the setting, naming it:
// "--acres takes a whole number from 10000 to 500000, not '9999' (out of range)".
std::string Refusal(const Setting& setting, std::string_view text, Fault fault);

// The value as the command line writes it: "50000", "obr", "kanaly,norak",
// "yes"; a list with nothing chosen is empty.
std::string ValueText(const Setting& setting, std::int64_t value);

// The value as a Czech line names it: "50000", "Obr", "Kanály , Norák", "ano".
std::string ValueCaption(const Setting& setting, std::int64_t value);

// A value refused, with the key of what was refused and the line saying why.
class SettingRefused : public std::runtime_error {
 public:
  SettingRefused(std::string key, const std::string& message)
      : std::runtime_error(message), key_(std::move(key)) {}
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace quorvel::settings
