#include "progress_counter.h"

#include "arithmetic/extended_arithmetic.h"

namespace quorvel {

void ProgressCounter::Expect(std::int32_t candidates) {
  expected_ = candidates;
  done_ = 0;
  nextChange_ = 1;
}

void ProgressCounter::CountCandidate() {
  ++done_;
  if (done_ < nextChange_) return;  // the same percent as the count before
  const std::int32_t percent = PercentAfter(done_);
  if (percent != shownPercent_) {
    observer_.OnProgress(percent);
    shownPercent_ = percent;
  }
  nextChange_ = NextChangeAfter(done_);
}

std::int32_t ProgressCounter::NextChangeAfter(std::int32_t done) const {
  // Each step of the percent (a quotient, a product, a rounding) is monotone,
  // so the counts with one percent are a run of neighbours: halve the counts
  // up to the expected one for the first with another percent.
  if (done >= expected_) return done + 1;  // past the end: every count afresh
  const std::int32_t percent = PercentAfter(done);
  if (PercentAfter(expected_) == percent) return expected_ + 1;
  std::int32_t same = done;        // has the percent
  std::int32_t other = expected_;  // has another
  while (other - same > 1) {
    const std::int32_t middle = same + (other - same) / 2;
    (PercentAfter(middle) == percent ? same : other) = middle;
  }
  return other;
}

std::int32_t ProgressCounter::PercentAfter(std::int32_t done) const {
  return Round(Divide(Extended(done), Extended(expected_)) * Extended(100));
}

}  // namespace quorvel
