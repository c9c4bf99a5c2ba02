/*
 * Turns the text of a land range into a checked LandRange and back. ReadLandRange splits at the
 * two colons, has Part read each piece and lets CheckLandRange judge the three numbers together;
 * FaultWords then words the fault. Both ways to be refused, by the colons or by the numbers, go
 * through one lambda, so each message repeats the limits from LandRangeAccepts.
 */
#include "land_range_text.h"

#include <cstdint>
#include <limits>

#include "land_limits.h"
#include "vocabulary/printable_text.h"
#include "whole_number.h"

namespace quorvel {

std::string LandRangeAccepts() {
  return "FROM:TO:STEP with " + std::to_string(kSmallestLand) +
         " <= FROM <= TO <= " + std::to_string(kLargestLand) + " and a STEP from " +
         std::to_string(kSmallestLandStep) + " to " + std::to_string(kLargestLandStep);
}

namespace {

// Why a range is refused, in the words of the option's message.
std::string FaultWords(LandRangeFault fault) {
  const std::string land = WholeNumberRange(kSmallestLand, kLargestLand);
  switch (fault) {
    case LandRangeFault::FromIsNoLand:
      return "FROM is not " + land;
    case LandRangeFault::ToIsNoLand:
      return "TO is not " + land;
    case LandRangeFault::StepOutOfRange:
      return "STEP is not " + WholeNumberRange(kSmallestLandStep, kLargestLandStep);
    case LandRangeFault::ToBelowFrom:
      return "TO is below FROM";
    case LandRangeFault::None:
      break;
  }
  return "";
}

// Whatever is not a whole 32-bit number, be it empty, letters or 3000000000, becomes kMin - 1,
// that is -2147483649. It needs the 64-bit type and lies below every 32-bit value, so
// CheckLandRange gets it as a number like the others.
std::int64_t Part(std::string_view digits) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  const WholeNumber number = ReadWholeNumber(digits, kMin, kMax);
  return number.Reading == NumberReading::Whole ? number.Value : kMin - 1;
}

}  // namespace

LandRangeReading ReadLandRange(std::string_view text) {
  const auto refuse = [&](const std::string& why) {
    return LandRangeReading{std::nullopt, "--sweep takes " + LandRangeAccepts() + ", not " +
                                              Quoted(text) + " (" + why + ")"};
  };
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  // Exactly two colons pass. In "10000:20000:1000" they stand at 5 and 11, so the middle part has
  // 11 - 5 - 1 = 5 characters.
  if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
    return refuse("not three numbers with colons between them");
  }
  const std::int64_t from = Part(text.substr(0, first));
  const std::int64_t to = Part(text.substr(first + 1, second - first - 1));
  const std::int64_t step = Part(text.substr(second + 1));
  const LandRangeFault fault = CheckLandRange(from, to, step);
  if (fault != LandRangeFault::None) return refuse(FaultWords(fault));
  // The casts keep the values only while CheckLandRange refuses kMin - 1, the one result of Part
  // outside 32 bits.
  return {LandRange{static_cast<std::int32_t>(from), static_cast<std::int32_t>(to),
                    static_cast<std::int32_t>(step)},
          ""};
}

std::string LandRangeText(const LandRange& range) {
  return std::to_string(range.From) + ":" + std::to_string(range.To) + ":" +
         std::to_string(range.Step);
}

LandRange DefaultLandRange(std::int32_t land) {
  return LandRange{land, DefaultGrowthTarget(land), kDefaultLandStep};
}

}  // namespace quorvel
