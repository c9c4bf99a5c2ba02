#include "option_values.h"

#include <charconv>

namespace quorvel::cli {
namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

std::int32_t ParseWholeNumber(std::string_view option, std::string_view text, std::int64_t min,
                              std::int64_t max) {
  const std::string accepts = std::string(option) + " takes a whole number from " +
                              std::to_string(min) + " to " + std::to_string(max);
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  const bool whole = !digits.empty() && end == digits.data() + digits.size() &&
                     !(digits.front() == '-' && text.front() == '+');
  if (error == std::errc::result_out_of_range || (whole && (value < min || value > max))) {
    throw UsageError(accepts + ", not " + Quoted(text) + " (out of range)");
  }
  if (error != std::errc() || !whole) throw UsageError(accepts + ", not " + Quoted(text));
  return static_cast<std::int32_t>(value);
}

Race ParseRace(std::string_view text) {
  if (const auto race = RaceByName(text)) return *race;
  std::string names;
  for (const RaceName& entry : kRaceNames) {
    names += (names.empty() ? "" : ", ") + std::string(entry.key);
  }
  throw UsageError("--race takes one of " + names + " (or the Czech name), not " + Quoted(text));
}

Facilities ParseMissingFacilities(std::string_view text) {
  Facilities facilities;
  std::string_view rest = text;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    if (name == "kanaly") {
      facilities.Canals = false;
    } else if (name == "norak") {
      facilities.Norak = false;
    } else if (name == "vodarna") {
      facilities.Waterworks = false;
    } else if (name == "vodotok") {
      facilities.Watercourse = false;
    } else {
      throw UsageError(
          "--without takes a comma list of kanaly, norak, vodarna, vodotok, not " +
          Quoted(text));
    }
    if (comma == std::string_view::npos) return facilities;
    rest.remove_prefix(comma + 1);
  }
}

bool ParseResearch(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  throw UsageError("--research takes yes or no, not " + Quoted(text));
}

}  // namespace quorvel::cli
