#pragma once
// The runs a window has started. A run is under way until it has handed
// over its result or its failure; its thread then only has to end, and the
// window waits for that thread as soon as it has ended, or when the window
// goes. When the window goes it stops every run still under way and waits
// for it, so no run outlives the window it reports to.

#include <chrono>
#include <memory>
#include <vector>

#include "job/tvlakno.h"
#include "optimiser/evaluation_method.h"
#include "optimiser/optimiser_inputs.h"

namespace platform {
class HandOffQueue;
}  // namespace platform

class WindowRuns {
 public:
  // Hand-offs reach the main thread through the application's event loop.
  WindowRuns();
  ~WindowRuns();

  WindowRuns(const WindowRuns&) = delete;
  WindowRuns& operator=(const WindowRuns&) = delete;

  // Creates a run and starts it at once; never waits for it. Throws
  // std::system_error when the system has no thread to give.
  std::shared_ptr<quorvel::tVlakno> Start(std::shared_ptr<const quorvel::OptimiserInputs> settings,
                                          quorvel::JobHandOffs handOffs,
                                          quorvel::EvaluationMethod method);

  // Lets go of the runs that have handed everything over, and of the
  // threads of those that have ended.
  void ReleaseEnded();

  // Stops every run, waits for each, and takes no more hand-offs.
  void StopAll();

  // Runs started that have not yet handed over their result or failure.
  int UnderWay() const { return static_cast<int>(runs_.size()); }

 private:
  void ScheduleRelease(std::chrono::milliseconds delay);

  std::shared_ptr<platform::HandOffQueue> handOffs_;
  std::vector<std::shared_ptr<quorvel::tVlakno>> runs_;
  // Runs that have handed everything over, whose threads are still ending.
  std::vector<std::shared_ptr<quorvel::tVlakno>> ending_;
};
