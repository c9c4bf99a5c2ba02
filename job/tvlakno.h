#pragma once
// One optimisation run on a thread of its own ("vlákno" is Czech for thread):
// it runs the optimiser, hands whole-percent progress and finally the result
// (or the reason it failed) to its owner's thread, and stops between two
// candidates when its owner asks. The run itself is the optimiser's plain
// function; this class only carries it to a thread and back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "optimiser/evaluation_method.h"
#include "optimiser/optimiser_inputs.h"
#include "optimiser/optimiser_result.h"
#include "optimiser/run_observer.h"
#include "platform/thread.h"

namespace quorvel {

// What the owner does with a hand-off; each runs on the owner's thread while
// the run waits.
struct JobHandOffs {
  std::function<void(std::int32_t percent)> ShowProgress;
  std::function<void(const RunOutcome& outcome)> ShowResult;
  // The run failed for a reason other than "no result"; the text says why.
  std::function<void(const std::string& reason)> ShowFailure;
};

class tVlakno final : public platform::TThread, private RunObserver {
 public:
  // The run shares the ownership of its settings source, so the source
  // lives as long as any run still reads it.
  tVlakno(std::shared_ptr<const OptimiserInputs> settings, JobHandOffs handOffs,
          platform::HandOffTarget& owner, EvaluationMethod method = EvaluationMethod::Filtered);
  ~tVlakno() override;

  // The hand-offs, run on the owner's thread through Synchronize.
  void ShowProgress();
  void ShowResult();
  void ShowFailure();

  // True once the result or the failure has been handed over: the run has
  // nothing left to do but end.
  bool HandedOver() const { return handedOver_; }

  // Read by the owner inside a hand-off, while the run waits.
  std::int32_t ProgressPercent = 0;
  std::int32_t ShownPercent = 0;
  RunOutcome Outcome;
  std::string FailureReason;

 protected:
  void Execute() override;

 private:
  void OnProgress(std::int32_t percent) override;
  bool StopRequested() const override { return Terminated(); }

  std::shared_ptr<const OptimiserInputs> settings_;
  JobHandOffs handOffs_;
  EvaluationMethod method_;
  bool handedOver_ = false;  // owner's thread only
};

}  // namespace quorvel
