/*
 * Reads a link's fragment into settings, range and target, and writes them back as a fragment.
 * ReadLink hands each decoded pair either to the extras or to the settings reader, which also
 * gathers the corrections from both. The extras wait as text until all the pairs are read, because
 * their defaults are worked out from the final land. LinkFragment writes the settings first, then
 * the extras that are present.
 */
#include "link_text.h"

#include <utility>

#include "land_limits.h"
#include "land_range_text.h"
#include "option_form.h"
#include "option_names.h"
#include "printable_text.h"
#include "query_text.h"
#include "whole_number.h"

namespace quorvel::settings {
namespace {

// The range and the target: the link's own keys beside the settings, read
// once the land they default from is known.
struct Extras {
  std::optional<std::string> Sweep;
  std::optional<std::string> GrowTo;
};

// Whether the pair is one of the extras; a second one is told and left out.
bool TakeExtra(const QueryPair& pair, Extras& extras, SettingsReader& reader) {
  std::optional<std::string>* slot = pair.Key == options::kSweep    ? &extras.Sweep
                                     : pair.Key == options::kGrowTo ? &extras.GrowTo
                                                                    : nullptr;
  if (slot == nullptr) return false;
  if (slot->has_value()) {
    reader.Correct({pair.Key, pair.Value, **slot, Why::GivenTwice,
                    OptionName(pair.Key) + " was given twice (" + Quoted(**slot) + ", then " +
                        Quoted(pair.Value) + "); give it once"});
  } else {
    *slot = pair.Value;
  }
  return true;
}

// A range that breaks the rule is replaced as a whole, not part by part: with a land of 50000,
// "10000:5:1000" becomes 50000:75000:1000.
LandRange ReadSweep(const std::string& text, std::int32_t land, SettingsReader& reader) {
  const LandRangeReading reading = ReadLandRange(text);
  if (reading.Range) return *reading.Range;
  const LandRange used = DefaultLandRange(land);
  reader.Correct(
      {std::string(options::kSweep), text, LandRangeText(used), Why::BadRange, reading.Refusal});
  return used;
}

std::int32_t ReadGrowTo(const std::string& text, std::int32_t land, SettingsReader& reader) {
  const WholeNumber number = ReadWholeNumber(text, kSmallestLand, kLargestLand);
  if (number.Reading == NumberReading::Whole) return static_cast<std::int32_t>(number.Value);
  // A number outside the limits keeps the value that ReadWholeNumber returns for it; a text that
  // is no whole number falls back to half as much again as the land.
  const std::int32_t used = number.Reading == NumberReading::OutOfRange
                                ? static_cast<std::int32_t>(number.Value)
                                : DefaultGrowthTarget(land);
  const Why why = number.Reading == NumberReading::OutOfRange ? Why::OutOfRange
                  : text.empty()                              ? Why::Empty
                                                              : Why::NotWhole;
  reader.Correct({std::string(options::kGrowTo), text, std::to_string(used), why,
                  NumberRefusal(OptionName(options::kGrowTo), kSmallestLand, kLargestLand, text,
                                number.Reading)});
  return used;
}

}  // namespace

LinkReading ReadLink(std::string_view fragment) {
  SettingsReader reader(BadValues::Default, false);
  Extras extras;
  for (const QueryPair& pair : QueryPairs(fragment)) {
    if (!TakeExtra(pair, extras, reader)) reader.Give(pair.Key, pair.Value);
  }
  LinkSettings link;
  link.Settings = reader.Settings();
  // Settings come first so that the order of keys in the link does not matter: in
  // "#sweep=x&acres=50000" the default range still starts from 50000.
  if (extras.Sweep) link.Sweep = ReadSweep(*extras.Sweep, link.Settings.Acres, reader);
  if (extras.GrowTo) link.GrowTo = ReadGrowTo(*extras.GrowTo, link.Settings.Acres, reader);
  // Corrections are taken last, since reading the range and the target may add to them.
  return {link, reader.Corrections()};
}

std::string LinkFragment(const LinkSettings& link) {
  std::string fragment;
  const auto add = [&](std::string_view key, std::string_view value) {
    // An empty fragment marks the first pair, which gets "#"; later pairs get "&". Keys are
    // written as they are and only values are encoded.
    fragment += (fragment.empty() ? "#" : "&") + std::string(key) + "=" + QueryEncoded(value);
  };
  for (const OptionValue& option : OptionForm(link.Settings)) add(option.Key, option.Value);
  if (link.Sweep) add(options::kSweep, LandRangeText(*link.Sweep));
  if (link.GrowTo) add(options::kGrowTo, std::to_string(*link.GrowTo));
  return fragment;
}

}  // namespace quorvel::settings
