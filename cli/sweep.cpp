#include "sweep.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "result_output.h"

namespace quorvel::cli {
namespace {

std::vector<std::int32_t> Sizes(const SweepRange& range) {
  std::vector<std::int32_t> sizes;
  for (std::int64_t acres = range.From; acres <= range.To; acres += range.Step) {
    sizes.push_back(static_cast<std::int32_t>(acres));
  }
  return sizes;
}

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

  void Fail(std::exception_ptr failure) {
    {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = failure;
    }
    ready_.notify_all();
  }

  // The outcome at index, or the first failure of any run rethrown.
  RunOutcome Take(std::size_t index) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return outcomes_[index].has_value() || failure_; });
    if (failure_) std::rethrow_exception(failure_);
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
  std::exception_ptr failure_;
};

}  // namespace

bool RunSweep(const CliOptions& options, bool showProgress, Output& out, std::ostream& err,
              const SingleRun& run) {
  const std::vector<std::int32_t> sizes = Sizes(*options.Sweep);
  OrderedResults results(sizes.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  const unsigned workers = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1,
                                                static_cast<unsigned>(sizes.size()));
  std::vector<std::jthread> threads;
  // Declared after the threads so that it runs first: workers stop taking sizes.
  struct StopOnExit {
    std::atomic<bool>& stop;
    ~StopOnExit() { stop = true; }
  } stopOnExit{stop};
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      try {
        for (std::size_t i = next++; i < sizes.size() && !stop; i = next++) {
          OptimiserSettings settings = options.Settings;
          settings.Acres = sizes[i];
          results.Put(i, run(settings));
        }
      } catch (...) {
        results.Fail(std::current_exception());  // rethrown to the printing side by Take
      }
    });
  }

  if (!options.Json && !out.Write(CsvHeader())) return false;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const RunOutcome outcome = results.Take(i);
    if (!out.Write(options.Json ? ResultJson(outcome).dump() + "\n" : CsvRow(outcome))) {
      if (showProgress) err << "\n";
      return false;
    }
    if (showProgress) {
      err << "\rsweep: " << results.Finished() << " of " << sizes.size() << " land sizes";
    }
  }
  if (showProgress) err << "\n";
  return true;
}

}  // namespace quorvel::cli
