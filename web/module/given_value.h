#pragma once
// A value JavaScript handed to the module, described before anything is
// made of it: a number (any double, NaN and the infinities included), a
// text, an array of such values, or something else known only by its
// type's name. Every question of the page checks its arguments from this,
// so that no value a script may pass is turned into another by a conversion
// on the way in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::web {

// An array's items are described only up to this many: a longer one is
// refused by its length alone, whatever it holds.
inline constexpr std::size_t kMostListItems = 16;

struct GivenValue {
  enum class Type { Number, Text, List, Other };
  Type Kind = Type::Other;
  double Number = 0;  // for List its length
  std::string Text;   // the text; for List and Other the JavaScript type's name
  // For a List of at most kMostListItems, its items, none of them a List
  // (an array inside is described as Other).
  std::vector<GivenValue> Items;

  static GivenValue OfNumber(double number) { return {Type::Number, number, "", {}}; }
  static GivenValue OfText(std::string text) { return {Type::Text, 0, std::move(text), {}}; }
  static GivenValue OfType(std::string type) { return {Type::Other, 0, std::move(type), {}}; }
  // items: empty for a list longer than kMostListItems.
  static GivenValue OfList(double length, std::vector<GivenValue> items) {
    return {Type::List, length, "array", std::move(items)};
  }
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

// The items of a list of at most `most` values, or settings::SettingRefused
// naming key and saying what `what` takes: "the pins takes a list of at
// most 4 settings, not a list of 5".
const std::vector<GivenValue>& ListOf(const GivenValue& value, std::string_view key,
                                      std::string_view what, std::string_view items,
                                      std::size_t most);

}  // namespace quorvel::web
