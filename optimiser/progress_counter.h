#pragma once
// The counting step of the full search: after every evaluated candidate the
// whole percent of the run done, handed to the observer whenever it differs
// from the percent handed over last. The percent never falls, so there is at
// most one hand-off per whole percent, and none while it still rounds to 0.

#include <cstdint>

#include "run_observer.h"

namespace quorvel {

class ProgressCounter {
 public:
  explicit ProgressCounter(RunObserver& observer) : observer_(observer) {}

  // The candidates the run will evaluate, counted before the first one.
  void Expect(std::int32_t candidates);

  // One more candidate evaluated.
  void CountCandidate();

  std::int32_t Done() const { return done_; }

 private:
  // Round((done / expected) × 100), the quotient first.
  std::int32_t PercentAfter(std::int32_t done) const;

  // The first count above done whose percent is another: found once per
  // percent, so that the candidates in between cost no division.
  std::int32_t NextChangeAfter(std::int32_t done) const;

  RunObserver& observer_;
  std::int32_t expected_ = 0;
  std::int32_t done_ = 0;
  std::int32_t shownPercent_ = 0;
  std::int32_t nextChange_ = 1;
};

}  // namespace quorvel
