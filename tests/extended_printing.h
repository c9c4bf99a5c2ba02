#pragma once
// Extended values as text for the tests: GoogleTest prints the software
// extended type by its value, as it prints a long double, and FixedDecimals
// writes what printf's "%.*Lf" writes for the x87 long double, on every
// build.

#include <ostream>
#include <stdexcept>
#include <string>

#include "arithmetic/exact_decimal.h"
#include "arithmetic/extended_arithmetic.h"

namespace quorvel {

#if QUORVEL_SOFT_EXTENDED
inline void PrintTo(SoftExtended x, std::ostream* out) {
  if (x.IsNaN()) {
    *out << "nan";
  } else if (!x.IsFinite()) {
    *out << (x.Negative() ? "-inf" : "inf");
  } else {
    const DecimalDigits d = SignificantDigits(x, 21);
    *out << (d.Negative ? "-" : "") << d.Digits.substr(0, 1) << "." << d.Digits.substr(1) << "e"
         << d.Exponent;
  }
}
#endif

// `decimals` digits after the point, the exact value rounded half to even,
// for a finite value whose first digit lies at or above the last one kept.
inline std::string FixedDecimals(Extended value, int decimals) {
  const DecimalDigits exact = ExactDigits(value);
  const int significant = exact.Exponent + 1 + decimals;
  if (significant < 1) throw std::invalid_argument("FixedDecimals: the value is below the digits");
  const DecimalDigits d = SignificantDigits(value, significant);
  const std::string sign = d.Negative ? "-" : "";
  if (d.Exponent < 0) {
    std::string fraction = std::string(static_cast<std::size_t>(-d.Exponent - 1), '0') + d.Digits;
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    return sign + "0." + fraction;
  }
  const auto units = static_cast<std::size_t>(d.Exponent) + 1;
  std::string digits = d.Digits;
  digits.resize(units + static_cast<std::size_t>(decimals), '0');
  if (decimals == 0) return sign + digits;
  return sign + digits.substr(0, units) + "." + digits.substr(units);
}

}  // namespace quorvel
