// The decimals the optimiser writes as their exact binary values: each is the
// extended value nearest to its decimal, shown by its exact digits on every
// build, and on the x87 build equal to the long double literal the compiler
// makes of the decimal.

#include "arithmetic/decimal_constants.h"

#include <gtest/gtest.h>

#include <string>

#include "arithmetic/exact_decimal.h"
#include "optimiser/model_formulas.h"
#include "row_names.h"

namespace quorvel {
namespace {

struct ConstantRow {
  const char* name;
  Extended constant;
  long double written;  // what the compiler makes of the decimal, on the x87 build
  const char* digits;   // the constant's exact value to 25 significant digits
};

QUORVEL_PRINT_ROWS_BY_NAME(ConstantRow)

// The digits of a value below 100 in plain decimal notation.
std::string PlainDecimal(Extended value, int significant) {
  const DecimalDigits d = SignificantDigits(value, significant);
  std::string digits =
      d.Digits + std::string(static_cast<std::size_t>(significant) - d.Digits.size(), '0');
  if (d.Exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-d.Exponent - 1), '0') + digits;
  const auto units = static_cast<std::size_t>(d.Exponent) + 1;
  return digits.substr(0, units) + "." + digits.substr(units);
}

class DecimalConstant : public testing::TestWithParam<ConstantRow> {};

TEST_P(DecimalConstant, IsTheNearestExtendedValueOfItsDecimal) {
  EXPECT_EQ(PlainDecimal(GetParam().constant, 25), GetParam().digits);
}

#if !QUORVEL_SOFT_EXTENDED
TEST_P(DecimalConstant, EqualsTheLongDoubleLiteralItStandsFor) {
  EXPECT_EQ(GetParam().constant, GetParam().written);
}
#endif

// The digits were worked out with exact rational arithmetic, apart from the
// program.
INSTANTIATE_TEST_SUITE_P(
    Optimiser, DecimalConstant,
    testing::Values(
        ConstantRow{"FifteenHundredths", nearest::k0_15, 0.15L, "0.1500000000000000000054210"},
        ConstantRow{"OneHundredth", nearest::k0_01, 0.01L, "0.009999999999999999999796712"},
        ConstantRow{"OneTenth", nearest::k0_1, 0.1L, "0.1000000000000000000013553"},
        ConstantRow{"EightHundredths", nearest::k0_08, 0.08L, "0.07999999999999999999837370"},
        ConstantRow{"OnePointFortyNine", nearest::k1_49, 1.49L, "1.490000000000000000008674"},
        ConstantRow{"OneThird", nearest::kOneThird, 1.0L / 3.0L, "0.3333333333333333333423684"},
        ConstantRow{"OneThousandth", nearest::k0_001, 0.001L, "0.0009999999999999999999584954"},
        ConstantRow{"OneOver4Point6488", nearest::k0_215109275511960075722,
                    0.215109275511960075722L, "0.2151092755119600757223505"},
        ConstantRow{"LibrariesPerScientist", nearest::k0_0248, 0.0248L,
                    "0.02479999999999999999922480"},
        ConstantRow{"LibraryBase", nearest::k29_7, 29.7L, "29.70000000000000000069389"},
        ConstantRow{"OneOverPoint69", nearest::k1_44927536231884057974, 1.44927536231884057974L,
                    "1.449275362318840579744714"},
        ConstantRow{"FiveHundredths", nearest::k0_05, 0.05L, "0.05000000000000000000067763"},
        ConstantRow{"TwoTenths", nearest::k0_2, 0.2L, "0.2000000000000000000027105"},
        ConstantRow{"ThreeTenths", nearest::k0_3, 0.3L, "0.3000000000000000000108420"},
        ConstantRow{"ThirtyFiveHundredths", nearest::k0_35, 0.35L, "0.3499999999999999999945790"},
        ConstantRow{"SevenTenths", nearest::k0_7, 0.7L, "0.6999999999999999999891580"},
        ConstantRow{"EightTenths", nearest::k0_8, 0.8L, "0.8000000000000000000108420"},
        ConstantRow{"EightyFiveHundredths", nearest::k0_85, 0.85L, "0.8500000000000000000216840"},
        ConstantRow{"NineTenths", nearest::k0_9, 0.9L, "0.8999999999999999999783160"},
        ConstantRow{"OnePointOne", nearest::k1_1, 1.1L, "1.100000000000000000021684"},
        ConstantRow{"OnePointFifteen", nearest::k1_15, 1.15L, "1.149999999999999999978316"},
        ConstantRow{"OnePointTwo", nearest::k1_2, 1.2L, "1.200000000000000000043368"}),
    testing_support::NamedAfterRow());

TEST(DecimalConstants, OneThirdIsTheQuotientOfOneByThree) {
  EXPECT_EQ(Extended(1) / Extended(3), nearest::kOneThird);
}

TEST(DecimalConstants, AreNotTheDoublesOfTheirDecimals) {
  // A 0.1 held in double precision would make the model's figures drift.
  EXPECT_NE(nearest::k0_1, Extended(0.1));
  EXPECT_NE(nearest::k0_15, Extended(0.15));
}

// The filter's doubles of the model's constants are worked out at compile
// time; they must be the doubles the run-time conversion gives, on either
// extended type.
TEST(DecimalConstants, TheModelsConstantsAsDoublesAreTheNearest) {
  for (int c = 0; c < model::kConstantCount; ++c) {
    const auto constant = static_cast<model::Constant>(c);
    EXPECT_EQ(model::kNearestDoubles[c], ToDouble(model::ExactValue(constant))) << "constant " << c;
  }
}

}  // namespace
}  // namespace quorvel
