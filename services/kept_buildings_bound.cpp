#include "kept_buildings_bound.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "arithmetic/double_arithmetic.h"
#include "optimiser/bounded_kernel.h"
#include "optimiser/model_formulas.h"
#include "optimiser/scientists_count.h"

namespace quorvel {
namespace {

// How far the bound may be from the relaxation it computes. The model's
// arithmetic rounds each of its few dozen operations to 64 bits (a share of
// 2^-64 each) and the bound's own to 53 bits (2^-53 each, a few dozen of
// them, none of them a subtraction of nearly equal values except those
// allowed for below): together less than 1e-14 of the power. The bound adds
// a thousand times that. At 20 million power it is 0.02, nothing against the
// whole unit of power that decides a comparison.
constexpr double kRelativeRoom = 1e-11;
// The demand the relaxation's scientists must reach is taken this much
// smaller: the model's output, rounded at each step, reaches D − ½ no
// sooner than the exact output reaches (D − ½)(1 − 1e-17), and the root of
// the bound's own double arithmetic is within 1e-15 of the exact root of
// the smaller demand; a demand smaller by 1e-12 gives a root smaller by
// more than either.
constexpr double kDemandRoom = 1e-12;

// The model's constants as the doubles nearest to them.
constexpr double Nearest(model::Constant c) { return DoubleKernel<double>::Constant(c); }

// The natural logarithm. In the web page's module std::log would bring the
// C library's 4 kB of tables, which the page's first visit sends; log1p of
// x − 1 is the same logarithm within a rounding of its argument (half a unit
// in the last place of x, a share of 1e-16 of it), as accurate, without
// tables. Elsewhere std::log, which is quicker. Either decides only which
// boxes are evaluated, never a figure, and both are far within the room the
// bound allows.
double NaturalLog(double x) {
#ifdef __EMSCRIPTEN__
  return std::log1p(x - 1.0);
#else
  return std::log(x);
#endif
}

}  // namespace

// φ = log F at one point and its gradient, with what their roundings can be
// off by.
struct KeptBuildingsBound::Tangent {
  bool Defined = false;
  double Log = 0;
  double DerivativeU = 0, DerivativeL = 0;
  // The sizes of the terms summed into each derivative: its roundings are a
  // tiny share of these, not of the sum, which is near zero at the best mix.
  double SizeU = 0, SizeL = 0;
  // φ's change per person more for the mages and per ley line more.
  double PerPerson = 0, PerLeyLine = 0;
  double Room = 0;  // what φ's roundings can be off by
};

KeptBuildingsBound::KeptBuildingsBound(const CandidateSettings& settings)
    : powerFactor_(ToDouble(settings.MagePowerFactor) * Nearest(model::Constant::OutputPerPerson)),
      demand_((settings.ScienceDemand - 0.5) * (1 - kDemandRoom)),
      firstCount_(ScientistsStart(settings.Acres, settings.Research) + 1.0),
      thirdServed_(Nearest(model::Constant::OneThird) * Nearest(model::Constant::ServedShare)),
      served_(Nearest(model::Constant::ServedShare)),
      output_(Nearest(model::Constant::OutputPerPerson)) {}

double KeptBuildingsBound::LogOf(double power) { return NaturalLog(power); }

KeptBuildingsBound::Tangent KeptBuildingsBound::At(const SliceTerms& slice, double universities,
                                                   double libraries) const {
  Tangent t;
  const double u = universities;
  const double l = libraries;
  // The university factor and its slope.
  const double alpha = slice.PeopleForUniversities * thirdServed_ + 99.0;
  const double den = alpha + u;
  const double uf = 2.0 + u / den;
  const double ufSlope = alpha / (den * den);
  // The relaxed scientists: the positive root of
  // 0.08 s² + (2L + 99 − 0.08 c) s − c (L + 99) = 0, c = (D − ½) ÷ (1.49 Uf),
  // in the form without cancellation for either sign of b.
  const double c = demand_ / (output_ * uf);
  const double b = 2.0 * l + 99.0 - served_ * c;
  const double root = std::sqrt(b * b + 4.0 * served_ * c * (l + 99.0));
  double s = b > 0 ? 2.0 * c * (l + 99.0) / (b + root) : (root - b) / (2.0 * served_);
  double slopeL = 0, slopeU = 0, slopeLSize = 0;
  if (s < firstCount_) {
    s = firstCount_;  // the count starts above its start value whatever the output
  } else {
    // The quadratic's derivative in s is its root's square root; in L it is
    // 2s − c, in c it is −(0.08 s + L + 99).
    slopeL = -(2.0 * s - c) / root;
    slopeLSize = (2.0 * s + c) / root;
    slopeU = (served_ * s + l + 99.0) / root * (-c * ufSlope / uf);
  }
  const double m = slice.PeopleForMages - s;
  const double ll = slice.Buildings - u - l;
  if (!(m > 0) || !(ll >= 0) || !(u >= 0) || !(l >= 0)) return t;
  const double gd = served_ * m + ll + 99.0;
  const double g = m + m * ll / gd;
  const double perPerson = (1.0 + ll * (ll + 99.0) / (gd * gd)) / g;
  const double perLeyLine = m * (served_ * m + 99.0) / (gd * gd) / g;
  t.Log = NaturalLog(powerFactor_ * uf * g);
  t.DerivativeU = ufSlope / uf - perPerson * slopeU - perLeyLine;
  t.DerivativeL = -perPerson * slopeL - perLeyLine;
  t.SizeU = ufSlope / uf + perPerson * std::fabs(slopeU) + perLeyLine;
  t.SizeL = perPerson * slopeLSize + perLeyLine;
  t.PerPerson = perPerson;
  t.PerLeyLine = perLeyLine;
  // The mages are the people less the scientists: a rounding of s is a
  // share of s, and of m that share times s ÷ m.
  t.Room = kRelativeRoom * (1.0 + (slice.PeopleForMages + s) / m);
  t.Defined = std::isfinite(t.Log) && std::isfinite(t.DerivativeU) && std::isfinite(t.DerivativeL);
  return t;
}

PowerBound KeptBuildingsBound::Over(const SliceTerms& slice, const UniversityLibraryBox& box,
                                    const SliceSpan& span) const {
  PowerBound bound;
  // The tangent point: the middle of the box, moved onto the cut where the
  // middle lies beyond it.
  double cu = 0.5 * (box.FirstUniversities + box.LastUniversities);
  double cl = 0.5 * (box.FirstLibraries + box.LastLibraries);
  const double over = cu + cl - box.Cap;
  if (over > 0) {
    cu -= 0.5 * over;
    cl -= 0.5 * over;
  }
  cu = std::clamp(cu, box.FirstUniversities, box.LastUniversities);
  cl = std::clamp(cl, box.FirstLibraries, box.LastLibraries);
  if (cu + cl > box.Cap) cl = std::max(box.FirstLibraries, box.Cap - cu);
  if (cu + cl > box.Cap) cu = box.Cap - cl;
  const Tangent t = At(slice, cu, cl);
  if (!t.Defined) return bound;

  // The tangent's greatest rise over the box cut by U + L ≤ Cap: at one of
  // the corners of that polygon.
  const double u1 = box.FirstUniversities, u2 = box.LastUniversities;
  const double l1 = box.FirstLibraries, l2 = box.LastLibraries;
  std::array<double, 8> us{}, ls{};
  std::size_t corners = 0;
  const auto corner = [&](double u, double l) {
    if (u >= u1 && u <= u2 && l >= l1 && l <= l2 && u + l <= box.Cap) {
      us[corners] = u;
      ls[corners] = l;
      ++corners;
    }
  };
  corner(u1, l1);
  corner(u2, l1);
  corner(u1, l2);
  corner(u2, l2);
  corner(box.Cap - l1, l1);
  corner(box.Cap - l2, l2);
  corner(u1, box.Cap - u1);
  corner(u2, box.Cap - u2);
  if (corners == 0) return bound;
  double rise = -1e300;
  double reachU = 0, reachL = 0;
  for (std::size_t i = 0; i < corners; ++i) {
    rise = std::max(rise, t.DerivativeU * (us[i] - cu) + t.DerivativeL * (ls[i] - cl));
    reachU = std::max(reachU, std::fabs(us[i] - cu));
    reachL = std::max(reachL, std::fabs(ls[i] - cl));
  }
  const double room =
      t.Room + kRelativeRoom * (t.SizeU * reachU + t.SizeL * reachL) + kRelativeRoom;
  bound.Defined = true;
  bound.Log = t.Log + rise + room;
  bound.FromUniversities = std::fabs(t.DerivativeU) * reachU;
  bound.FromLibraries = std::fabs(t.DerivativeL) * reachL;
  bound.FromSlices = t.PerPerson * span.People + t.PerLeyLine * span.Buildings;
  return bound;
}

}  // namespace quorvel
