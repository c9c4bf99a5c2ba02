#include "ordered_runs.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quorvel {
namespace {

unsigned ThreadCount(const OrderedRunsOptions& options, std::int64_t rows) {
  const unsigned wanted =
      options.Threads != 0 ? options.Threads : std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<std::int64_t>(wanted, rows));
}

// One list while it runs. Worker threads take the rows in order, but never
// more than the window ahead of the next row the caller still waits for;
// each finished outcome waits in its slot of a ring as large as the window
// until the caller hands it on.
class ListRun {
 public:
  ListRun(std::int64_t count, const RowSettings& settingsOf, const OrderedRunsOptions& options)
      : settingsOf_(settingsOf),
        total_(count),
        threads_(ThreadCount(options, total_)),
        window_(options.ReorderWindow != 0 ? options.ReorderWindow
                                           : kRowsAheadPerThread * threads_),
        interval_(std::max(options.ProgressInterval, std::chrono::milliseconds(1))),
        run_(options.Run ? options.Run : OptimiserRun()),
        ring_(window_) {}

  ListRun(const ListRun&) = delete;
  ListRun& operator=(const ListRun&) = delete;

  // Also when the observer threw: no worker outlives the list.
  ~ListRun() { StopAndJoin(); }

  void Start() {
    for (unsigned i = 0; i < threads_; ++i) workers_.emplace_back([this] { Work(); });
  }

  OrderedRunsEnd Deliver(RowsObserver<RunOutcome>& observer);

 private:
  void Work();
  void Fail(const std::exception_ptr& failure);
  void StopAndJoin();
  // Waits until the next row is ready (or a run failed, or the interval
  // passed) and takes it out of its slot.
  std::optional<RunOutcome> NextRow(std::int64_t& done);
  void ReportProgress(RowsObserver<RunOutcome>& observer, std::int64_t done);

  const RowSettings& settingsOf_;
  const std::int64_t total_;
  const unsigned threads_;
  const std::size_t window_;
  const std::chrono::milliseconds interval_;
  const SingleRun run_;

  std::mutex mutex_;
  std::condition_variable rowReady_;   // the caller waits here
  std::condition_variable roomAhead_;  // workers wait here for the window to move
  std::vector<std::optional<RunOutcome>> ring_;
  std::int64_t next_ = 0;       // the next row a worker takes
  std::int64_t delivered_ = 0;  // rows the observer has had
  std::int64_t done_ = 0;       // runs finished
  bool stop_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> workers_;

  std::int64_t reportedDone_ = -1;
  std::chrono::steady_clock::time_point lastReport_;
};

void ListRun::Work() {
  while (true) {
    std::int64_t index = 0;
    {
      std::unique_lock lock(mutex_);
      roomAhead_.wait(lock, [&] {
        return stop_ || next_ >= total_ || next_ < delivered_ + static_cast<std::int64_t>(window_);
      });
      if (stop_ || next_ >= total_) return;
      index = next_++;
    }
    std::optional<RunOutcome> outcome;
    try {
      outcome = run_(settingsOf_(index));
    } catch (...) {
      Fail(std::current_exception());  // rethrown to the caller by Deliver
      return;
    }
    bool callerWaitsForIt = false;
    {
      std::lock_guard lock(mutex_);
      ring_[static_cast<std::size_t>(index % static_cast<std::int64_t>(window_))] = outcome;
      ++done_;
      // The caller waits only for the next row; any other it finds ready
      // when it gets there.
      callerWaitsForIt = index == delivered_;
    }
    if (callerWaitsForIt) rowReady_.notify_one();
  }
}

void ListRun::Fail(const std::exception_ptr& failure) {
  {
    std::lock_guard lock(mutex_);
    if (!failure_) failure_ = failure;
    stop_ = true;
  }
  rowReady_.notify_all();
  roomAhead_.notify_all();
}

void ListRun::StopAndJoin() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  roomAhead_.notify_all();
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
}

std::optional<RunOutcome> ListRun::NextRow(std::int64_t& done) {
  std::unique_lock lock(mutex_);
  std::optional<RunOutcome>& slot =
      ring_[static_cast<std::size_t>(delivered_ % static_cast<std::int64_t>(window_))];
  rowReady_.wait_for(lock, interval_, [&] { return failure_ || slot.has_value(); });
  done = done_;
  if (failure_) {
    const std::exception_ptr failure = failure_;
    lock.unlock();
    StopAndJoin();
    std::rethrow_exception(failure);
  }
  const std::optional<RunOutcome> row = slot;
  slot.reset();
  return row;
}

void ListRun::ReportProgress(RowsObserver<RunOutcome>& observer, std::int64_t done) {
  const auto now = std::chrono::steady_clock::now();
  if (done == reportedDone_ || (done < total_ && now - lastReport_ < interval_)) return;
  observer.OnProgress(done, total_);
  reportedDone_ = done;
  lastReport_ = now;
}

OrderedRunsEnd ListRun::Deliver(RowsObserver<RunOutcome>& observer) {
  lastReport_ = std::chrono::steady_clock::now() - interval_;
  while (delivered_ < total_) {
    std::int64_t done = 0;
    const std::optional<RunOutcome> row = NextRow(done);
    if (row) {
      observer.OnRow(*row);
      {
        // Only now may a worker take the row one window ahead: the rows
        // held never exceed the window, counting the one being handed on.
        std::lock_guard lock(mutex_);
        ++delivered_;
      }
      roomAhead_.notify_one();  // one more row may start: one worker
    }
    ReportProgress(observer, done);
    if (observer.StopRequested()) {
      StopAndJoin();
      return delivered_ == total_ ? OrderedRunsEnd::Finished : OrderedRunsEnd::Cancelled;
    }
  }
  StopAndJoin();
  return OrderedRunsEnd::Finished;
}

}  // namespace

OrderedRunsEnd RunInOrder(std::int64_t count, const RowSettings& settingsOf,
                          RowsObserver<RunOutcome>& observer, const OrderedRunsOptions& options) {
  if (count <= 0) return OrderedRunsEnd::Finished;
  ListRun list(count, settingsOf, options);
  list.Start();
  return list.Deliver(observer);
}

}  // namespace quorvel
