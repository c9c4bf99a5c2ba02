#include "progress_counter.h"

#include "extended_arithmetic.h"

namespace quorvel {

void ProgressCounter::Expect(std::int32_t candidates) {
  expected_ = candidates;
  done_ = 0;
}

void ProgressCounter::CountCandidate() {
  ++done_;
  const std::int32_t percent = PercentAfter(done_);
  if (percent != shownPercent_) {
    observer_.OnProgress(percent);
    shownPercent_ = percent;
  }
}

std::int32_t ProgressCounter::PercentAfter(std::int32_t done) const {
  return Round(Divide(static_cast<Extended>(done), static_cast<Extended>(expected_)) * 100.0L);
}

}  // namespace quorvel
