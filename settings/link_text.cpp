#include "link_text.h"

#include <algorithm>
#include <utility>

#include "comparison_kinds.h"
#include "growth_target.h"
#include "land_limits.h"
#include "land_range_text.h"
#include "option_form.h"
#include "option_names.h"
#include "pin_text.h"
#include "query_text.h"
#include "vocabulary/printable_text.h"
#include "whole_number.h"

namespace quorvel::settings {
namespace {

// The range, the target, the comparison and the pins: the link's own keys
// beside the settings, read once the land they default from is known.
struct Extras {
  std::optional<std::string> Sweep;
  std::optional<std::string> GrowTo;
  std::optional<std::string> Compare;
  std::vector<std::string> Pins;
};

// A correction of one of the link's own keys: made here once rather than
// at each of them, which keeps the page's module small.
void Tell(SettingsReader& reader, std::string_view key, std::string_view given,
          std::string_view used, Why why, std::string message) {
  reader.Correct(
      {std::string(key), std::string(given), std::string(used), why, std::move(message)});
}

// Whether the pair is one of the extras; a second one of a key that is
// given once is told and left out. A link holds a pin key for each pin.
bool TakeExtra(const QueryPair& pair, Extras& extras, SettingsReader& reader) {
  if (pair.Key == kPinKey) {
    extras.Pins.push_back(pair.Value);
    return true;
  }
  std::optional<std::string>* slot = pair.Key == options::kSweep     ? &extras.Sweep
                                     : pair.Key == options::kGrowTo  ? &extras.GrowTo
                                     : pair.Key == options::kCompare ? &extras.Compare
                                                                     : nullptr;
  if (slot == nullptr) return false;
  if (slot->has_value()) {
    Tell(reader, pair.Key, pair.Value, **slot, Why::GivenTwice,
         OptionName(pair.Key) + " was given twice (" + Quoted(**slot) + ", then " +
             Quoted(pair.Value) + "); give it once");
  } else {
    *slot = pair.Value;
  }
  return true;
}

LandRange ReadSweep(const std::string& text, std::int32_t land, SettingsReader& reader) {
  const LandRangeReading reading = ReadLandRange(text);
  if (reading.Range) return *reading.Range;
  const LandRange used = DefaultLandRange(land);
  Tell(reader, options::kSweep, text, LandRangeText(used), Why::BadRange, reading.Refusal);
  return used;
}

std::int32_t ReadGrowTo(const std::string& text, const GubSettings& settings,
                        SettingsReader& reader) {
  const GrowthTargetReading target = ReadGrowthTarget(text, settings);
  if (target.Reading == NumberReading::Whole) return target.Land;
  const std::int32_t used =
      target.Reading == NumberReading::OutOfRange
          ? target.Land
          : std::max(DefaultGrowthTarget(settings.Acres), SmallestGrowthTarget(settings));
  const Why why = target.Reading == NumberReading::OutOfRange ? Why::OutOfRange
                  : text.empty()                              ? Why::Empty
                                                              : Why::NotWhole;
  Tell(reader, options::kGrowTo, text, std::to_string(used), why, target.Refusal);
  return used;
}

// A comparison that is none is left out: the page shows none.
std::optional<ComparisonKind> ReadCompare(const std::string& text, SettingsReader& reader) {
  const std::optional<ComparisonKind> kind = ComparisonKindByKey(text);
  if (!kind) {
    Tell(reader, options::kCompare, text, "", text.empty() ? Why::Empty : Why::NotAChoice,
         ComparisonKindRefusal(text));
  }
  return kind;
}

// A pin with any value not used as given is told once, as given and as
// used (or left out), with the command line's line refusing its first such
// value.
std::vector<GubSettings> ReadPins(const std::vector<std::string>& texts, SettingsReader& reader) {
  std::vector<GubSettings> pins;
  for (const std::string& text : texts) {
    if (pins.size() == kMostPins) {
      static_assert(kMostPins == 4, "the line below names the number");
      Tell(reader, kPinKey, text, "", Why::TooMany,
           "a link keeps at most four pins; this one is left out");
      continue;
    }
    const PinReading pin = ReadPin(text);
    if (!pin.Corrections.empty() || !pin.Settings) {
      Tell(reader, kPinKey, text, pin.Settings ? PinText(*pin.Settings) : "", Why::BadPin,
           pin.Corrections.empty() ? "a pin holds settings as option:value pairs joined by ';'"
                                   : pin.Corrections.front().Message);
    }
    if (pin.Settings) pins.push_back(*pin.Settings);
  }
  return pins;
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
  if (extras.Sweep) link.Sweep = ReadSweep(*extras.Sweep, link.Settings.Acres, reader);
  if (extras.GrowTo) link.GrowTo = ReadGrowTo(*extras.GrowTo, link.Settings, reader);
  if (extras.Compare) link.Compare = ReadCompare(*extras.Compare, reader);
  link.Pins = ReadPins(extras.Pins, reader);
  return {link, reader.Corrections()};
}

std::string LinkFragment(const LinkSettings& link) {
  std::string fragment;
  const auto add = [&](std::string_view key, std::string_view value) {
    fragment += fragment.empty() ? '#' : '&';
    fragment += key;
    fragment += '=';
    fragment += QueryEncoded(value);
  };
  for (const OptionValue& option : OptionForm(link.Settings)) add(option.Key, option.Value);
  if (link.Sweep) add(options::kSweep, LandRangeText(*link.Sweep));
  if (link.GrowTo) add(options::kGrowTo, std::to_string(*link.GrowTo));
  if (link.Compare) add(options::kCompare, ComparisonKindKey(*link.Compare));
  for (const GubSettings& pin : link.Pins) add(kPinKey, PinText(pin));
  return fragment;
}

}  // namespace quorvel::settings
