#include "whole_number.h"

#include <charconv>

#include "vocabulary/printable_text.h"

namespace quorvel {
namespace {

// " 60000 " is the number a player meant, typed, pasted into a link or
// quoted on the command line: the blanks around a number (a tab, a blank,
// a no-break or a narrow no-break space) are no part of it.
std::string_view WithoutBlanksAround(std::string_view text) {
  constexpr std::string_view kBlanks[] = {"\t", " ", "\u00a0", "\u202f"};
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank) || text.ends_with(blank)) trimmed = true;
      if (text.starts_with(blank)) text.remove_prefix(blank.size());
      if (text.ends_with(blank)) text.remove_suffix(blank.size());
    }
  }
  return text;
}

}  // namespace

WholeNumber ReadWholeNumber(std::string_view typed, std::int64_t min, std::int64_t max) {
  const std::string_view text = WithoutBlanksAround(typed);
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t read = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), read);
  const bool whole = !digits.empty() && end == digits.data() + digits.size() &&
                     !(digits.front() == '-' && text.front() == '+');
  if (!whole || (error != std::errc() && error != std::errc::result_out_of_range)) return {};
  if (error == std::errc::result_out_of_range) {
    return {NumberReading::OutOfRange, digits.front() == '-' ? min : max};
  }
  if (read < min) return {NumberReading::OutOfRange, min};
  if (read > max) return {NumberReading::OutOfRange, max};
  return {NumberReading::Whole, read};
}

namespace {

// The blanks that may stand between groups of digits, in UTF-8.
constexpr std::string_view kGroupBlanks[] = {" ", "\u00a0", "\u202f"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the group blank at the start of text, or 0.
std::size_t GroupBlankAt(std::string_view text) {
  for (const std::string_view blank : kGroupBlanks) {
    if (text.starts_with(blank)) return blank.size();
  }
  return 0;
}

}  // namespace

std::string WithoutDigitGroups(std::string_view typed) {
  const std::string_view text = WithoutBlanksAround(typed);
  std::string_view rest = text;
  std::string digits;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    digits += rest.front();
    rest.remove_prefix(1);
  }
  // One to three digits, then groups of a blank and three digits.
  std::size_t lead = 0;
  while (lead < rest.size() && lead < 4 && IsDigit(rest[lead])) ++lead;
  if (lead == 0 || lead > 3) return std::string(text);
  digits += rest.substr(0, lead);
  rest.remove_prefix(lead);
  bool grouped = false;
  while (!rest.empty()) {
    const std::size_t blank = GroupBlankAt(rest);
    if (blank == 0 || rest.size() < blank + 3) return std::string(text);
    const std::string_view group = rest.substr(blank, 3);
    if (!IsDigit(group[0]) || !IsDigit(group[1]) || !IsDigit(group[2])) return std::string(text);
    rest.remove_prefix(blank + 3);
    if (!rest.empty() && IsDigit(rest.front())) return std::string(text);
    digits += group;
    grouped = true;
  }
  return grouped ? digits : std::string(text);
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
