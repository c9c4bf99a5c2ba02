#pragma once
// How a full search spent its evaluations: for the benchmark and the
// differential tool, which print how often the double-precision filter had
// to leave a candidate to the exact arithmetic.

#include <cstdint>

namespace quorvel {

struct EvaluationCounts {
  std::int64_t Candidates = 0;  // every candidate the search counted
  std::int64_t Exact = 0;       // evaluated in extended precision
  std::int64_t Recorded = 0;    // recorded as the best of its level

  // The filter's verdicts, where it ran.
  std::int64_t NeverRecorded = 0;
  std::int64_t MayBeRecorded = 0;
  // and the undecided ones, by reason:
  std::int64_t UndecidedSettings = 0;    // settings outside the filter's domain
  std::int64_t UndecidedDomain = 0;      // negative buildings, counts beyond 2^31
  std::int64_t UndecidedScientists = 0;  // an output within the bound of the demand, or a
                                         // count far from its guess
  // Steps the filter computed in extended precision to go on in double
  // precision: houses or a population within the bound of a half.
  std::int64_t ExactHouses = 0;
  std::int64_t ExactPopulation = 0;

  // Candidates the filter left to the exact evaluation undecided.
  std::int64_t Undecided() const {
    return UndecidedSettings + UndecidedDomain + UndecidedScientists;
  }

  EvaluationCounts& operator+=(const EvaluationCounts& other) {
    Candidates += other.Candidates;
    Exact += other.Exact;
    Recorded += other.Recorded;
    NeverRecorded += other.NeverRecorded;
    MayBeRecorded += other.MayBeRecorded;
    UndecidedSettings += other.UndecidedSettings;
    UndecidedDomain += other.UndecidedDomain;
    UndecidedScientists += other.UndecidedScientists;
    ExactHouses += other.ExactHouses;
    ExactPopulation += other.ExactPopulation;
    return *this;
  }
};

}  // namespace quorvel
