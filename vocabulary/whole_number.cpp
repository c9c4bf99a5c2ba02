/*
 * Reads a text as a signed decimal number held to limits, and words the line that refuses one. The
 * outcome of the reading is handed back to NumberRefusal, which adds "(out of range)" for that
 * outcome alone.
 */
#include "whole_number.h"

#include <charconv>

#include "printable_text.h"

namespace quorvel {

WholeNumber ReadWholeNumber(std::string_view text, std::int64_t min, std::int64_t max) {
  std::string_view digits = text;
  // from_chars takes a minus but no plus, so the plus is dropped first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t read = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), read);
  // Trailing characters, as in "12x", leave end short of the text; "+-5" is caught by its two
  // signs.
  const bool whole = !digits.empty() && end == digits.data() + digits.size() &&
                     !(digits.front() == '-' && text.front() == '+');
  if (!whole || (error != std::errc() && error != std::errc::result_out_of_range)) return {};
  // Beyond 64 bits read stays 0, so the sign alone picks the limit.
  if (error == std::errc::result_out_of_range) {
    return {NumberReading::OutOfRange, digits.front() == '-' ? min : max};
  }
  if (read < min) return {NumberReading::OutOfRange, min};
  if (read > max) return {NumberReading::OutOfRange, max};
  return {NumberReading::Whole, read};
}

std::string WholeNumberRange(std::int64_t min, std::int64_t max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string NumberRefusal(std::string_view option, std::int64_t min, std::int64_t max,
                          std::string_view text, NumberReading reading) {
  return std::string(option) + " takes " + WholeNumberRange(min, max) + ", not " + Quoted(text) +
         (reading == NumberReading::OutOfRange ? " (out of range)" : "");
}

}  // namespace quorvel
