#include "sweep.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "optimiser/run_optimiser.h"
#include "result_output.h"

namespace quorvel::cli {
namespace {

// Runs are independent, so workers take sizes from a shared counter; the
// printing side waits for each size in turn so that output stays in order.
class OrderedResults {
 public:
  explicit OrderedResults(std::size_t count) : outcomes_(count) {}

  void Put(std::size_t index, const RunOutcome& outcome) {
    {
      std::lock_guard lock(mutex_);
      outcomes_[index] = outcome;
      ++finished_;
    }
    ready_.notify_all();
  }

  RunOutcome Take(std::size_t index) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return outcomes_[index].has_value(); });
    return *outcomes_[index];
  }

  std::size_t Finished() {
    std::lock_guard lock(mutex_);
    return finished_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::optional<RunOutcome>> outcomes_;
  std::size_t finished_ = 0;
};

}  // namespace

void RunSweep(const CliOptions& options, std::ostream& out, bool showProgress) {
  const std::vector<std::int32_t> sizes = options.Sweep->Sizes();
  OrderedResults results(sizes.size());
  std::atomic<std::size_t> next{0};
  const unsigned workers =
      std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, static_cast<unsigned>(sizes.size()));

  std::vector<std::jthread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      for (std::size_t i = next++; i < sizes.size(); i = next++) {
        OptimiserSettings settings = options.Settings;
        settings.Acres = sizes[i];
        results.Put(i, RunSynchronously(FixedOptimiserInputs(settings)));
      }
    });
  }

  if (!options.Json) out << CsvHeader();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const RunOutcome outcome = results.Take(i);
    out << (options.Json ? ResultJson(outcome).dump() + "\n" : CsvRow(outcome));
    if (showProgress) {
      std::fprintf(stderr, "\rsweep: %zu of %zu land sizes", results.Finished(), sizes.size());
    }
  }
  out.flush();
  if (showProgress) std::fprintf(stderr, "\n");
}

}  // namespace quorvel::cli
