#include "digit_grouping.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <climits>

namespace platform {
namespace {

DigitGrouping gGrouping;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The sizes as the C library writes them: one byte per group from the right,
// CHAR_MAX (or any negative byte) for "no further grouping", the end of the
// text for "the last size repeats". The byte is read as signed, so that a
// machine whose char is unsigned (ARM64) reads the same sizes as x86.
void ReadSizes(const char* sizes, DigitGrouping& grouping) {
  for (const char* size = sizes; *size != '\0'; ++size) {
    if (*size == CHAR_MAX || static_cast<signed char>(*size) < 0) {
      grouping.RepeatLast = false;
      return;
    }
    grouping.Sizes.push_back(*size);
  }
}

}  // namespace

DigitGrouping LocaleDigitGrouping() {
  DigitGrouping grouping;
  // Only the numbers category, as for the decimal separator.
  const locale_t numbers = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (numbers == static_cast<locale_t>(nullptr)) return grouping;
  const char* separator = ::nl_langinfo_l(THOUSEP, numbers);
  const char* sizes = ::nl_langinfo_l(GROUPING, numbers);
  if (separator != nullptr && *separator != '\0' && sizes != nullptr) {
    grouping.Separator = separator;
    ReadSizes(sizes, grouping);
  }
  ::freelocale(numbers);
  if (grouping.Sizes.empty()) grouping.Separator.clear();
  return grouping;
}

const DigitGrouping& CurrentDigitGrouping() { return gGrouping; }

void RefreshDigitGrouping() { gGrouping = LocaleDigitGrouping(); }

std::string GroupDigits(std::string_view number, const DigitGrouping& grouping) {
  const std::size_t first = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
  const std::string_view digits = number.substr(first);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
    return std::string(number);
  }
  if (grouping.Separator.empty() || grouping.Sizes.empty()) return std::string(number);

  // The groups from the right, then written from the left.
  std::vector<std::string_view> groups;
  std::size_t end = digits.size();
  for (std::size_t i = 0; end > 0; ++i) {
    const bool beyondSizes = i >= grouping.Sizes.size();
    if (beyondSizes && !grouping.RepeatLast) break;
    const int size = beyondSizes ? grouping.Sizes.back() : grouping.Sizes[i];
    if (size <= 0) break;
    const std::size_t length = std::min(end, static_cast<std::size_t>(size));
    groups.push_back(digits.substr(end - length, length));
    end -= length;
  }
  std::string text(number.substr(0, first));
  text += digits.substr(0, end);  // the digits beyond the last group, ungrouped
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    if (text.size() > first) text += grouping.Separator;
    text += *group;
  }
  return text;
}

}  // namespace platform
