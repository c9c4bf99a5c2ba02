#pragma once
// A pinned settings value as the web page's link carries it, one "pin" key
// for each pin, so that a player can send a friend a gub to put beside the
// friend's own:
//   pin=acres:60000;lairs:150;race:obr;without:kanaly,norak;research:no
// The pairs are the command line's options without their dashes, each
// "option:value" with the value as the command line takes it, joined by
// ";" (a value may hold a comma: a list of facilities). An option left out
// keeps its default, as on the command line; either preset count turns the
// search with preset houses on. A pin is read by the command line's rules,
// but never refused: a value the command line would refuse is replaced by
// the one used, and each replacement is told.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/gub_settings.h"
#include "settings_reader.h"

namespace quorvel::settings {

inline constexpr std::string_view kPinKey = "pin";
// The page puts this many pins beside the current settings, no more: a
// fifth column would not fit a screen beside the first.
inline constexpr std::size_t kMostPins = 4;
inline constexpr char kPinPairSeparator = ';';
inline constexpr char kPinValueSeparator = ':';

// The pin of a settings value: its command line's option form
// (option_form.h) as pairs.
std::string PinText(const GubSettings& settings);

struct PinReading {
  // None when nothing of the text could be used: no pair at all, or only
  // unknown options and empty values.
  std::optional<GubSettings> Settings;
  // Each value not used as given, keyed by its option.
  std::vector<Correction> Corrections;
};

PinReading ReadPin(std::string_view text);

}  // namespace quorvel::settings
