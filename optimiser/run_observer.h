#pragma once
// What a run tells the one who started it while it works, and how that one
// asks it to stop.

#include <cstdint>

#include "evaluation_counts.h"

namespace quorvel {

class RunObserver {
 public:
  virtual ~RunObserver() = default;

  // After a candidate that moved the run's whole percent (1 to 100); at most
  // once per percent. The run goes on when this returns.
  virtual void OnProgress(std::int32_t /*percent*/) {}

  // Asked before every candidate; true ends the run at once, without a result.
  virtual bool StopRequested() const { return false; }

  // Once at the end of a full search that was not stopped: how it spent its
  // evaluations.
  virtual void OnEvaluationCounts(const EvaluationCounts& /*counts*/) {}
};

// Raised inside a search when its observer asks it to stop; the search ends
// there without a result. Never leaves the optimiser's run functions.
struct RunStopped {};

}  // namespace quorvel
