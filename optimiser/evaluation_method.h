#pragma once
// How a run evaluates its candidates. Every method gives the same figures to
// the last digit; they differ in what they cost, and the slower ones stay as
// the references the faster ones are checked against.

namespace quorvel {

enum class EvaluationMethod {
  // The model as written: every candidate in extended precision, its
  // scientists counted one at a time. Seconds a run on a large gub.
  Literal,
  // Every candidate in extended precision, its scientists count found by a
  // galloping search on the model's own output.
  Exact,
  // Every candidate first in double precision with a proven error bound;
  // extended precision only where the bound cannot decide, and for every
  // candidate the run records.
  Filtered,
};

}  // namespace quorvel
