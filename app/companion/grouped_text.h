#pragma once
// A whole number as the player's locale groups its digits, as the windows
// beside the main window show their figures.

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/digit_grouping.h"

// A number already written in plain decimal (a sign, then digits).
inline std::string GroupedDigits(std::string_view number) {
  return platform::GroupDigits(number, platform::CurrentDigitGrouping());
}

inline std::string GroupedDigits(std::int64_t number) {
  return GroupedDigits(std::to_string(number));
}

inline QString GroupedText(std::string_view number) {
  return QString::fromStdString(GroupedDigits(number));
}

inline QString GroupedText(std::int64_t number) {
  return QString::fromStdString(GroupedDigits(number));
}
