/*
 * Checks the figures shown for a finished run against fixed examples: land in thousands of acres,
 * power per acre as short text, and the ley lines and labs displayed under each research mode. The
 * tables feed plain inputs to the functions and compare the exact number or string, so a change in
 * rounding, cutting or separator shows up as a failed row. The three groups share no state and can
 * run in any order.
 */
#include "vocabulary/result_figures.h"

#include <gtest/gtest.h>

#include "arithmetic/decimal_constants.h"
#include "extended_printing.h"
#include "row_names.h"

namespace quorvel {
namespace {

struct ThousandsCase {
  const char* name;
  std::int32_t acres, thousands;
};

QUORVEL_PRINT_ROWS_BY_NAME(ThousandsCase)

class Thousands : public testing::TestWithParam<ThousandsCase> {};

// 17500 gives 18 because its product rounds to exactly 17.5 and the tie goes to the even number.
// 11500 gives 11, not the even 12, so its product must have stayed below 11.5; exact integer
// arithmetic would get that row wrong.
TEST_P(Thousands, RoundTheExtendedProductHalfToEven) {
  EXPECT_EQ(ThousandsOfAcres(GetParam().acres), GetParam().thousands);
}

// 0.001 in extended lies slightly below 0.001, so most sizes ending in 500
// go down, but some round up.
INSTANTIATE_TEST_SUITE_P(Sizes, Thousands,
                         testing::Values(ThousandsCase{"Fifty", 50000, 50},
                                         ThousandsCase{"JustBelowAHalf", 10499, 10},
                                         ThousandsCase{"JustAboveAHalf", 10501, 11},
                                         ThousandsCase{"UpToFiveHundred", 499600, 500},
                                         ThousandsCase{"TenAndAHalfGoesDown", 10500, 10},
                                         ThousandsCase{"ElevenAndAHalfGoesDown", 11500, 11},
                                         ThousandsCase{"TwentyAndAHalfGoesDown", 20500, 20},
                                         ThousandsCase{"SeventeenAndAHalfGoesUp", 17500, 18},
                                         ThousandsCase{"NineteenAndAHalfGoesUp", 19500, 20}),
                         testing_support::NamedAfterRow());

struct RatioCase {
  const char* name;
  std::int32_t power, acres;
  const char* czech;    // with the comma of a Czech locale
  const char* english;  // with a full stop
};

QUORVEL_PRINT_ROWS_BY_NAME(RatioCase)

class Ratio : public testing::TestWithParam<RatioCase> {};

// The separator counts towards the six characters: 493827 / 50000 is 9.87654 and becomes "9.8765".
// Digits are dropped, not rounded, so 33.3339 stays "33.333". Both separators must give the same
// digits.
TEST_P(Ratio, IsGeneralFormatCutToSixCharacters) {
  EXPECT_EQ(RatioText(GetParam().power, GetParam().acres, ","), GetParam().czech);
  EXPECT_EQ(RatioText(GetParam().power, GetParam().acres, "."), GetParam().english);
}

// With an exponent the limit applies to the part before the E alone: 10 / 300000 gives
// "3.3333E-5", nine characters in all. Zeros left at the end by the cut remain, as in "1.4000E-5"
// for 7 / 499999.
INSTANTIATE_TEST_SUITE_P(
    Examples, Ratio,
    testing::Values(RatioCase{"TwoDecimals", 1968900, 50000, "39,378", "39.378"},
                    RatioCase{"Truncated", 1000000, 30000, "33,333", "33.333"},
                    RatioCase{"NotRounded", 1666695, 50000, "33,333", "33.333"},  // 33.3339
                    RatioCase{"BelowTen", 493827, 50000, "9,8765", "9.8765"},
                    RatioCase{"Whole", 5000000, 40000, "125", "125"},
                    RatioCase{"Zero", 0, 10000, "0", "0"},
                    RatioCase{"Single", 90000, 10000, "9", "9"},
                    RatioCase{"OneThird", 1, 3, "0,3333", "0.3333"},
                    RatioCase{"AHalf", 5, 2, "2,5", "2.5"},
                    RatioCase{"FourthDecimalPlace", 10, 100000, "0,0001", "0.0001"},
                    // Below a ten-thousandth the general format turns to an exponent.
                    RatioCase{"Exponent", 1, 100000, "1E-5", "1E-5"},
                    RatioCase{"ExponentWithDecimals", 3, 200000, "1,5E-5", "1.5E-5"},
                    // The digits before the exponent are cut, the exponent kept.
                    RatioCase{"CutExponent", 10, 300000, "3,3333E-5", "3.3333E-5"},
                    RatioCase{"SmallestOfALand", 1, 500000, "2E-6", "2E-6"},
                    RatioCase{"CutLongExponent", 7, 499999, "1,4000E-5", "1.4000E-5"}),
    testing_support::NamedAfterRow());

TEST(Ratio, AMultiByteSeparatorCountsAsOneCharacter) {
  // U+066B takes two bytes in UTF-8, so the expected text is seven bytes long; a cut at six bytes
  // would lose the final 5.
  EXPECT_EQ(RatioText(493827, 50000, "\u066B"), "9\u066B8765");
}

struct HiddenAnswerCase {
  const char* name;
  const char* scienceMode;
  std::int32_t leyLines, labs, shownLeyLines, shownLabs;
};

QUORVEL_PRINT_ROWS_BY_NAME(HiddenAnswerCase)

class HiddenAnswer : public testing::TestWithParam<HiddenAnswerCase> {};

// The research mode is parsed from its code first, so a row covers the reading of the code as well
// as the display. "-1 " with a trailing blank does not count as -1 and leaves both figures alone.
TEST_P(HiddenAnswer, AltersLeyLinesAndLabsOnlyForMinusOne) {
  const HiddenAnswerCase& c = GetParam();
  const ResearchMode mode = ResearchModeFromCode(c.scienceMode);
  // The ley lines shown depend on the labs too, and the function is given the run's own labs, not
  // the altered number: from 100 ley lines, 7 labs take off 10 and 5 labs take off 8.
  EXPECT_EQ(ShownLeyLines(c.leyLines, c.labs, mode), c.shownLeyLines);
  EXPECT_EQ(ShownLabs(c.labs, mode), c.shownLabs);
}

// The altered pair need not keep its sum: 100 and 7 become 90 and 18, one more in total, while 100
// and 5 become 92 and 12, one less.
INSTANTIATE_TEST_SUITE_P(Modes, HiddenAnswer,
                         testing::Values(HiddenAnswerCase{"HiddenOddLabs", "-1", 100, 7, 90, 18},
                                         HiddenAnswerCase{"HiddenFiveLabs", "-1", 100, 5, 92, 12},
                                         HiddenAnswerCase{"Research", "1", 100, 7, 100, 7},
                                         HiddenAnswerCase{"NoResearch", "0", 100, 7, 100, 7},
                                         HiddenAnswerCase{"NoAnswer", "", 100, 7, 100, 7},
                                         HiddenAnswerCase{"HiddenWithABlank", "-1 ", 100, 7, 100,
                                                          7}),
                         testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
