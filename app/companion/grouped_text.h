#pragma once
// A whole number as the player's locale groups its digits, as the windows
// beside the main window show their figures.

#include <QString>
#include <string_view>

#include "platform/digit_grouping.h"

inline QString GroupedText(std::string_view number) {
  return QString::fromStdString(platform::GroupDigits(number, platform::CurrentDigitGrouping()));
}
