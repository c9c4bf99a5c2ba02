#pragma once
// The settings of a gub, one row each: the land, the dragon lairs, the
// race, the missing facilities, research, the preset switch with its two
// counts, the non-mage switch with its count, and the switch of the
// buildings the gub has with its three counts. A row says what the
// setting is called (its key, the command line's option without the two
// dashes and the web page's link key, and the window's Czech caption), what
// kind of value it takes, within which limits or among which keys, and where
// the value lives in GubSettings; its default is the value GubSettings{}
// holds. The command line's options and help, the link, the page's form and
// the window's captions and limits are all made from these rows.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "optimiser/gub_settings.h"

namespace quorvel::settings {

enum class SettingKind {
  WholeNumber,  // within Smallest..Largest
  OneOf,        // one key of Choices, or its Czech caption
  ListOf,       // a comma list of keys of Choices (none at all: the option left out)
  YesNo,        // Choices are "no" and "yes", in this order
};

struct Choice {
  std::string_view Key;      // ASCII, for scripts and links: "gin", "kanaly", "yes"
  std::string_view Caption;  // Czech, as the window and the page show it
};

struct Setting {
  std::string_view Key;
  std::string_view Caption;  // the window's own text, blanks included
  // A short Czech name for a line that lists settings ("Rasa Gin").
  std::string_view Name;
  std::string_view Unit;  // written after the value in such a line, or empty
  SettingKind Kind = SettingKind::WholeNumber;
  // What --help says it is, before the limits and keys; for a switch, what
  // the messages about its counts call them.
  std::string_view Help;
  std::int64_t Smallest = 0;
  std::int64_t Largest = 0;
  std::vector<Choice> Choices;
  // A count's switch, by its key: giving the count turns the switch on, and
  // the count counts only while the switch is on. Empty for the others.
  std::string_view Switch;
  // A switch has no option of its own: its counts given say it is on.
  bool OwnOption = true;
  // In a switch's row, the rules its counts keep with the other settings;
  // a reading refuses counts that break one, or (reading a link) leaves
  // them out (count_rules.h). Every count of the switch given, or none:
  bool CountsTogether = false;
  // never on together with this other switch:
  std::string_view Excludes;
  // the counts and the setting FitWith (the dragon lairs) take no more acres
  // than the setting FitIn (the land):
  std::string_view FitIn;
  std::string_view FitWith;

  // The value as one number: a whole number itself, the index of the choice
  // of one of a list or of yes/no, a bit for each chosen key of a list.
  std::int64_t (*Get)(const GubSettings&) = nullptr;
  void (*Set)(GubSettings&, std::int64_t) = nullptr;

  std::int64_t Default() const { return Get(GubSettings{}); }
};

// The switch of the buildings the gub has, which the program names: given,
// a single run says how good that mix is, --grow-to what to build without
// razing it, and --sweep a build plan.
inline constexpr std::string_view kOwnBuildingsKey = "own-buildings";

// The rows in the order the window, the help and the link list them.
std::span<const Setting> SettingsTable();

// The row of a key, or nullptr.
const Setting* FindSetting(std::string_view key);
// The row of a key the program itself names; throws std::logic_error for a
// key no row has.
const Setting& SettingOf(std::string_view key);

// GubSettings{} with every switch off: the value every reading starts from.
GubSettings DefaultSettings();

}  // namespace quorvel::settings
