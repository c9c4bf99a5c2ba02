// How the user's locale writes numbers on Windows: the user's own choice in
// the regional settings (GetLocaleInfoEx of the user's default locale),
// which may differ from what the language alone would give. The decimal
// separator (decimal_separator.h) and the grouping of digits
// (digit_grouping.h).

#include <windows.h>

#include <string>
#include <vector>

#include "platform/decimal_separator.h"
#include "platform/digit_grouping.h"
#include "platform/windows/utf16.h"

namespace platform {
namespace {

// One text of the user's locale; empty when Windows gives none.
std::string UserLocaleText(LCTYPE what) {
  const int size = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, nullptr, 0);
  if (size <= 1) return {};
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  const int written = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, text.data(), size);
  if (written <= 1) return {};
  text.resize(static_cast<std::size_t>(written - 1));  // without the closing zero
  return windows::Utf8FromUtf16(text);
}

// Windows writes the sizes from the right, separated by semicolons, with a
// last 0 for "the last size repeats": "3;0" groups every three digits, "3"
// only the first three, "3;2;0" the first three and then every two.
void ReadSizes(const std::string& text, DigitGrouping& grouping) {
  std::vector<int> sizes;
  int size = 0;
  for (const char c : text) {
    if (c == ';') {
      sizes.push_back(size);
      size = 0;
    } else if (c >= '0' && c <= '9') {
      size = size * 10 + (c - '0');
    } else {
      return;  // no sizes Windows would write: no grouping
    }
  }
  sizes.push_back(size);
  grouping.RepeatLast = sizes.size() > 1 && sizes.back() == 0;
  if (grouping.RepeatLast) sizes.pop_back();
  for (const int each : sizes) {
    if (each <= 0) break;
    grouping.Sizes.push_back(each);
  }
}

}  // namespace

std::string LocaleDecimalSeparator() {
  std::string separator = UserLocaleText(LOCALE_SDECIMAL);
  return separator.empty() ? std::string(".") : separator;
}

DigitGrouping LocaleDigitGrouping() {
  DigitGrouping grouping;
  grouping.Separator = UserLocaleText(LOCALE_STHOUSAND);
  if (!grouping.Separator.empty()) ReadSizes(UserLocaleText(LOCALE_SGROUPING), grouping);
  if (grouping.Sizes.empty()) grouping = DigitGrouping{};
  return grouping;
}

}  // namespace platform
