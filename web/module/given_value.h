#pragma once
// A value JavaScript handed to the module, described before anything is
// made of it: a number (any double, NaN and the infinities included), a
// text, or something else known only by its type's name. Every question of
// the page checks its arguments from this, so that no value a script may
// pass is turned into another by a conversion on the way in.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel::web {

struct GivenValue {
  enum class Type { Number, Text, Other };
  Type Kind = Type::Other;
  double Number = 0;
  std::string Text;  // the text; for Other the JavaScript type's name

  static GivenValue OfNumber(double number) { return {Type::Number, number, ""}; }
  static GivenValue OfText(std::string text) { return {Type::Text, 0, std::move(text)}; }
  static GivenValue OfType(std::string type) { return {Type::Other, 0, std::move(type)}; }
};

// A number as JavaScript writes it: "12", "-0.5", "1e+308", "NaN",
// "Infinity", "4294977296".
std::string NumberText(double number);

// The whole number of a value within [min, max] by the command line's rule
// (a text as the command line reads it, a number as its digits), or
// settings::SettingRefused naming key and saying what `what` takes.
std::int32_t WholeNumberOf(const GivenValue& value, std::string_view key, std::string_view what,
                           std::int64_t min, std::int64_t max);

// The text of a value that must be one, or settings::SettingRefused naming
// key.
const std::string& TextOf(const GivenValue& value, std::string_view key, std::string_view what);

}  // namespace quorvel::web
