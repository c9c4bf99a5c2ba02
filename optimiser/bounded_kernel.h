#pragma once
// The model's formulas in hardware doubles with a proven bound on their
// error: the kernels of the candidate filter.
//
// DoubleKernel computes the formulas of model_formulas.h in doubles, one
// candidate at a time or two side by side (DoublePair); a quotient is kept as
// a Ratio, its numerator and denominator, and computed on from there, so that
// the filter compares a figure with a bound by two products instead of a
// division.
//
// CountKernel computes the same text on RoundingCounts: how many roundings a
// result went through, and how large the terms it was summed from can be.
// From the count of the double computation and that of the extended one
// follows how far apart the two results can lie (docs/exactness.md gives the
// argument), and so the margin by which the filter must clear a rounding
// boundary before it decides.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "arithmetic/double_arithmetic.h"
#include "arithmetic/double_pair.h"
#include "arithmetic/extended_arithmetic.h"
#include "model_formulas.h"

namespace quorvel {

// The extended unit roundoff: every extended operation is within this share
// of its exact result.
inline constexpr double kExtendedUnit = 0x1p-64;

// The settings' terms as the nearest doubles of their extended values, as
// the doubles' formulas take them.
inline model::LandTerms<double> NearestDoubles(const model::LandTerms<Extended>& land) {
  return {ToDouble(land.PeoplePerAcre), ToDouble(land.PeoplePerHouse), ToDouble(land.AcrePeople),
          ToDouble(land.TowerLabAcres), ToDouble(land.HouseShare)};
}

// A quotient of positive quantities kept as numerator ÷ denominator; its
// sums and products are computed on the two parts: r + c = (n + c d) ÷ d,
// r × x = (n x) ÷ d, r × s = (n m) ÷ (d e).
template <class T>
struct Ratio {
  T Num;
  T Den;
};

template <class T, class W>
Ratio<T> operator+(const Ratio<T>& r, const W& whole) {
  return {r.Num + whole * r.Den, r.Den};
}
template <class T, class X>
Ratio<T> operator*(const Ratio<T>& r, const X& x) {
  return {r.Num * x, r.Den};
}
template <class T, class X>
Ratio<T> operator*(const X& x, const Ratio<T>& r) {
  return {x * r.Num, r.Den};
}
template <class T>
Ratio<T> operator*(const Ratio<T>& a, const Ratio<T>& b) {
  return {a.Num * b.Num, a.Den * b.Den};
}

// A real held as a whole number and a fraction in [0, 1): the acres' people
// of the population formula, so that their sum with the houses' people (a
// multiple of ½) is exact in its whole part and its fraction keeps 52 bits
// whatever the population's size.
struct SplitReal {
  double Whole;
  double Fraction;
};

template <class D>
struct SplitSum {
  D Whole;  // a multiple of ½, exactly
  double Fraction;
};

template <class D>
SplitSum<D> operator+(const D& halves, const SplitReal& s) {
  return {halves + s.Whole, s.Fraction};
}

// The filter's arithmetic: doubles (D = double) or two candidates side by
// side (D = DoublePair). The model's constants are the doubles nearest to
// their extended values.
template <class D>
struct DoubleKernel {
  using Real = D;

  static constexpr double Whole(std::int64_t n) { return static_cast<double>(n); }
  static constexpr double Constant(model::Constant c) {
    return model::kNearestDoubles[static_cast<int>(c)];
  }
  template <class A, class B>
  static Ratio<D> Quotient(const A& a, const B& b) {
    return {a, b};
  }
};

// How far a computed value can lie from the value of its formula in exact
// arithmetic on the same inputs: at most Units × unit × Magnitude, the unit
// that of the arithmetic counted (first order; the margins cover the rest).
// Magnitude bounds the sum of the magnitudes of every term the value was
// summed from; for a value summed from positive terms alone it is the value
// itself, and the bound is relative.
struct RoundingCount {
  double Units = 0;
  double Magnitude = 0;
  bool PowerOfTwo = false;  // an exact power of two: a product with it rounds nothing

  // An input held exactly (a whole number, a value the kernel takes as it
  // is) and one rounded once on its way in (a constant or a term converted
  // to a double).
  static RoundingCount Exact(double magnitude) { return {0, std::fabs(magnitude), false}; }
  static RoundingCount Rounded(double magnitude) { return {1, std::fabs(magnitude), false}; }
};

inline RoundingCount operator+(const RoundingCount& a, const RoundingCount& b) {
  return {std::max(a.Units, b.Units) + 1, a.Magnitude + b.Magnitude, false};
}
inline RoundingCount operator-(const RoundingCount& a, const RoundingCount& b) { return a + b; }
inline RoundingCount operator*(const RoundingCount& a, const RoundingCount& b) {
  const bool exact = a.PowerOfTwo || b.PowerOfTwo;
  return {a.Units + b.Units + (exact ? 0 : 1), a.Magnitude * b.Magnitude, false};
}

// Which arithmetic a CountKernel counts: the filter's doubles, whose
// constants are rounded on their way in and whose quotients are Ratios, or
// the extended computation, whose constants are exact and whose quotients
// divide.
enum class Counted { Doubles, Extended };

template <Counted kWhat>
class CountKernel {
 public:
  using Real = RoundingCount;

  static RoundingCount Whole(std::int64_t n) {
    RoundingCount c = RoundingCount::Exact(static_cast<double>(n));
    const std::uint64_t m = n < 0 ? -static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    c.PowerOfTwo = m != 0 && (m & (m - 1)) == 0;
    return c;
  }
  static RoundingCount Constant(model::Constant c) {
    const double value = ToDouble(model::ExactValue(c));
    return kWhat == Counted::Doubles ? RoundingCount::Rounded(value) : RoundingCount::Exact(value);
  }
  static auto Quotient(const RoundingCount& a, const RoundingCount& b) {
    if constexpr (kWhat == Counted::Doubles) {
      return Ratio<RoundingCount>{a, b};
    } else {
      // A quotient of positive quantities: relative bounds add, and its
      // magnitude is no term's.
      return RoundingCount{a.Units + b.Units + 1, 0, false};
    }
  }
};

// The margins of a comparison of two positive values, the one computed as
// num in doubles (numUnits roundings) and the other as rhs (rhsUnits), where
// the model's value computed in extended precision went through
// extendedUnits roundings: num > rhs × Above proves the extended value above
// the bound, num < rhs × Below proves it below. Each of the three counts
// keeps its value within units × (its unit) of the exact one; one more
// double unit for the product with the margin, one for the second-order
// terms, and the margin rounded outwards.
struct ComparisonMargins {
  double Above = 0;
  double Below = 0;

  static ComparisonMargins For(double numUnits, double rhsUnits, double extendedUnits) {
    const double share = (numUnits + rhsUnits + 2) * kDoubleUnit + extendedUnits * kExtendedUnit;
    return {std::nextafter(1 + share, 2.0), std::nextafter(1 - share, 0.0)};
  }
};

}  // namespace quorvel
