/*
 * Turns a described JavaScript value into a whole number or a text, or throws SettingRefused with
 * the key and the reason. A number is first written as text, so that numbers and texts pass
 * through the same reader and the same refusals.
 */
#include "given_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "settings/setting_rules.h"
#include "settings/whole_number.h"
#include "vocabulary/printable_text.h"

namespace quorvel::web {
namespace {

// Whole numbers a double holds exactly are written as their digits.
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53

// Expects a value of kind Other, whose Text holds the type's name that ends the message.
[[noreturn]] void RefuseType(const GivenValue& value, std::string_view key, std::string_view what,
                             std::string_view wanted) {
  throw settings::SettingRefused(
      std::string(key),
      std::string(what) + " takes " + std::string(wanted) + ", not a value of type " + value.Text);
}

}  // namespace

std::string NumberText(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Up to 2^53 the cast is exact and gives plain digits; negative zero also passes here and
  // becomes "0".
  if (number == std::trunc(number) && std::fabs(number) <= kExactIntegers) {
    return std::to_string(static_cast<std::int64_t>(number));
  }
  // The fewest digits that read back as the same number, as JavaScript
  // writes it.
  char text[32];
  // For 0.25 one digit gives "0.2", which reads back differently, and two give "0.25", which ends
  // the loop. Seventeen digits are enough for any double.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, number);
    if (std::strtod(text, nullptr) == number) break;
  }
  return text;
}

std::int32_t WholeNumberOf(const GivenValue& value, std::string_view key, std::string_view what,
                           std::int64_t min, std::int64_t max) {
  if (value.Kind == GivenValue::Type::Other)
    RefuseType(value, key, what, WholeNumberRange(min, max));
  const std::string text =
      value.Kind == GivenValue::Type::Number ? NumberText(value.Number) : value.Text;
  const WholeNumber number = ReadWholeNumber(text, min, max);
  if (number.Reading != NumberReading::Whole) {
    throw settings::SettingRefused(std::string(key),
                                   NumberRefusal(what, min, max, text, number.Reading));
  }
  // The narrowing relies on the caller's min and max lying within 32 bits.
  return static_cast<std::int32_t>(number.Value);
}

// The reference points into value itself, so it must not outlive it.
const std::string& TextOf(const GivenValue& value, std::string_view key, std::string_view what) {
  if (value.Kind == GivenValue::Type::Text) return value.Text;
  if (value.Kind == GivenValue::Type::Number) {
    throw settings::SettingRefused(
        std::string(key),
        std::string(what) + " takes one text, not the number " + NumberText(value.Number));
  }
  RefuseType(value, key, what, "one text");
}

}  // namespace quorvel::web
