#pragma once
// Settings read from key and text pairs, by the rules of the settings table:
// the command line's options, a link's fragment, the page's form, the
// planner's fields of the gub's buildings. One reader, so that a value the
// command line refuses is a value the link corrects, and for the same
// reason. The reader starts from the defaults (or from settings given);
// a count given turns its switch on (either preset count gives the search
// with preset houses, the other at 0), unless the switch itself was given.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/gub_settings.h"
#include "setting_rules.h"

namespace quorvel::settings {

// What a bad value becomes.
enum class BadValues {
  Refused,     // the command line's way: thrown as SettingRefused
  Default,     // a link's way: no value reads as the default, a number out
               // of range as the nearer limit, a list keeps its keys
  LowerLimit,  // the form's way, as the window's spin edits read: no number
               // reads as the lower limit, the rest as a link reads it
};

// Why a value was not used as given.
enum class Why {
  Empty,
  NotWhole,
  OutOfRange,
  NotAChoice,
  GivenTwice,
  UnknownKey,
  BadRange,    // a range of lands the range rule refuses
  BadPin,      // a pin with an option the command line refuses (pin_text.h)
  TooMany,     // more of a key than the link keeps (pins beyond the last)
  Incomplete,  // some of a switch's counts that go together, not all (count_rules.h)
  Conflict,    // counts of two switches that do not go together
};

// "empty", "not-whole", "out-of-range", "not-a-choice", "given-twice",
// "unknown-key", "bad-range", "bad-pin", "too-many", "incomplete",
// "conflict": the names the web page reads.
std::string_view WhyName(Why why);

// A value that was not used as given, and what was used instead.
struct Correction {
  std::string Key;
  std::string Given;
  std::string Used;  // in the command line's form; empty where nothing is used
  settings::Why Why = settings::Why::Empty;
  std::string Message;  // the command line's line refusing the same value
};

class SettingsReader {
 public:
  // switchesToo: whether the switches may be given themselves (a form has
  // boxes for them; the command line and a link say them by their counts).
  SettingsReader(BadValues badValues, bool switchesToo);
  // The same starting from settings already read, for a front end that
  // takes some settings from elsewhere (the planner's counts of the gub's
  // buildings beside the main window's settings): the rules between
  // settings are kept with those given here.
  SettingsReader(BadValues badValues, bool switchesToo, const GubSettings& start);

  void Give(std::string_view key, std::string_view text);
  // A correction made by whoever reads around the settings (a link's range).
  void Correct(Correction correction);

  // The settings read, once the rules of the switches' counts are kept
  // (count_rules.h): counts that break one are refused, or left out with a
  // correction. Read this before Corrections().
  GubSettings Settings();
  const std::vector<Correction>& Corrections() const { return corrections_; }

 private:
  void Refuse(Correction correction);
  void GiveKnown(const Setting& setting, std::string_view text);
  std::string KnownKeys() const;
  GubSettings Read();

  BadValues badValues_;
  bool switchesToo_;
  GubSettings settings_;
  std::set<std::string, std::less<>> given_;
  std::vector<Correction> corrections_;
  std::optional<GubSettings> read_;
};

}  // namespace quorvel::settings
