#pragma once
// A growth plan on a thread of its own, for a window that must not wait for
// it: the plan's rows and progress collect in a buffer that the window
// empties whenever it looks (its own timer), so the plan never waits for the
// window and the window never waits for the plan. The window asks it to
// stop through a flag the plan reads after every row and at least every
// progress interval. The plan runs at the lowest priority, as the window's
// own runs do. Plain C++ without Qt, so that the threading tests can
// run it under ThreadSanitizer and the benchmark can time the window's path.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "optimiser/growth_plan.h"
#include "optimiser/optimiser_inputs.h"
#include "optimiser/result_rows.h"

namespace quorvel {

// The name of the plan's thread and of its workers, which inherit it: how
// the system's tools and the tests tell them from other threads.
inline constexpr const char* kPlanThreadName = "quorvel-plan";

enum class PlanState { Running, Finished, Cancelled, Failed };

// What the plan handed over since the owner last looked.
struct PlanDelivery {
  std::vector<ResultRow> Rows;  // the new rows, in land order
  std::int64_t SizesDone = 0;   // the latest progress
  std::int64_t SizesTotal = 0;
  PlanState State = PlanState::Running;
  std::string Failure;  // why the plan failed, when it did
};

class PlanThread final : private PlanObserver {
 public:
  // Starts the plan at once. Throws std::system_error when the system has
  // no thread to give, and std::invalid_argument for a step below 1.
  PlanThread(const OptimiserSettings& settings, const LandRange& range,
             const PlanOptions& options = {});
  // Stops the plan and waits for it: no thread outlives its owner.
  ~PlanThread() override;

  PlanThread(const PlanThread&) = delete;
  PlanThread& operator=(const PlanThread&) = delete;

  // Asks the plan to stop; returns at once. The plan ends after the run of
  // each worker that is under way.
  void RequestStop() { stopRequested_.store(true); }

  // Takes what has come since the last call. Once the state is no longer
  // Running, every row has been handed over and the thread is ending.
  PlanDelivery Take();

  // Waits for the thread to end (at once if it has).
  void Join();

 private:
  void Run(const OptimiserSettings& settings, const LandRange& range, const PlanOptions& options);
  void End(PlanState state, std::string failure);

  void OnRow(const RunOutcome& outcome) override;
  void OnProgress(std::int64_t sizesDone, std::int64_t sizesTotal) override;
  bool StopRequested() override { return stopRequested_.load(); }

  std::atomic<bool> stopRequested_{false};
  std::mutex mutex_;
  PlanDelivery pending_;  // guarded by mutex_
  std::thread thread_;    // last: starts once everything above exists
};

}  // namespace quorvel
