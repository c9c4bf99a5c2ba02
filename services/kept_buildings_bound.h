#pragma once
// An upper bound of the power over a box of mixes, proved from a concave
// relaxation of the model; what lets the search that keeps every building
// leave most mixes unevaluated and still know that none of them is better.
//
// A mix is (S, U, L): S buildings in all, U universities, L libraries and
// S − U − L ley lines. Everything but the scientists count is an explicit
// real function of the mix once the population P is known, and P depends on
// S alone. Relax the scientists count: the count the model finds is never
// below the real root s* of 1.49 Uf(P, U) h(s, L) = D − ½, where
// h(s, L) = s (1 + L / (0.08 s + L + 99)) is the scientists' output per unit
// of university factor and D the demand (nor below the first count it tries).
// The power is increasing in the mages, so the power of every mix is at most
//   F(S, U, L) = MPF 1.49 Uf(P, U) g(P − N − s*, S − U − L),
//   g(m, ll) = m (1 + ll / (0.08 m + ll + 99)),
// N the non-mage people, up to the roundings of the model's own arithmetic,
// which the bound allows for with room to spare (see the .cpp).
//
// Why it is concave. log g and log h are jointly concave in their two
// arguments on the positive quadrant (the Hessian of log g has the diagonal
// −(...)/(am + c + l)^4 < 0 and the determinant
// m² (am + c + 2l)² (2a²m² + 6acm + 4alm + 3c² + 4cl) / (am + c + l)^6 > 0,
// a = 0.08, c = 99; h has the same form), and log Uf is concave in U
// (Uf = 2 + U / (α + U), (log Uf)'' = −α (6U + 5α) / ((U + α)² (3U + 2α)²)).
// For a fixed P, maximise log(MPF 1.49) + log Uf(U) + log g(P − N − s, S − U − L)
// over s subject to log 1.49 + log Uf(U) + log h(s, L) ≥ log(D − ½) and s at
// least the first count: a concave objective over a convex set in (s, U, L).
// The objective falls with s, so the maximum over s alone is at s*, and the
// maximum over one variable of a jointly concave problem is concave in the
// others: log F is concave in (U, L) on every slice of one S. A concave
// function lies below each of its tangent planes, so the tangent plane at
// any point of a box, maximised over the box's corners, bounds log F over
// the whole box; near the best mix the tangent is nearly flat and the bound
// nearly exact, which is what makes the bound useful where the power is a
// plateau hundreds of mixes wide.
//
// Across S the population is a staircase (houses are rounded), so a range of
// slices S1..S2 is bounded as one slice that takes each of its terms where
// the range is most favourable: the most people P(S1) for the mages, the
// fewest P(S2) for the university factor (it falls with P, and with it the
// scientists needed), and S2 buildings for the ley lines. Every mix of the
// range lies below that slice's F, which is concave in (U, L) by the same
// argument.

#include <cstdint>

#include "optimiser/evaluation_model.h"

namespace quorvel {

// The slice (or range of slices) a box lies in, as the bound reads it.
struct SliceTerms {
  double PeopleForMages = 0;         // P(S1) − the non-mage people
  double PeopleForUniversities = 0;  // P(S2)
  double Buildings = 0;              // S2: the ley lines are S2 − U − L
};

// A box of universities and libraries, cut by U + L ≤ Cap (the ley lines
// the player has must stay).
struct UniversityLibraryBox {
  double FirstUniversities = 0, LastUniversities = 0;
  double FirstLibraries = 0, LastLibraries = 0;
  double Cap = 0;
};

// How much a range of slices spans: what taking it as one slice gives the
// mixes of its first slices that they do not have.
struct SliceSpan {
  double People = 0;     // P(S1) − P(S2)
  double Buildings = 0;  // S2 − S1
};

struct PowerBound {
  bool Defined = false;  // false where the relaxation has no tangent in the box
  double Log = 0;        // the bound of log(power) over the box, roundings allowed for
  // What each width of the box adds to the bound, for choosing which to
  // halve: the tangent's rise across U and across L, and what taking a range
  // of slices as one costs.
  double FromUniversities = 0, FromLibraries = 0, FromSlices = 0;
};

class KeptBuildingsBound {
 public:
  explicit KeptBuildingsBound(const CandidateSettings& settings);

  // The bound over the box, from the tangent plane at a point of it.
  PowerBound Over(const SliceTerms& slice, const UniversityLibraryBox& box,
                  const SliceSpan& span) const;

  // log(power): a power of this much or less is below log(power + ½).
  static double LogOf(double power);

 private:
  struct Tangent;
  Tangent At(const SliceTerms& slice, double universities, double libraries) const;

  double powerFactor_;  // MPF × 1.49
  double demand_;       // D − ½, a little less (see the .cpp)
  double firstCount_;   // the first scientist count the model tries
  double thirdServed_;  // ⅓ × 0.08
  double served_;       // 0.08
  double output_;       // 1.49
};

}  // namespace quorvel
