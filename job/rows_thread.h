#pragma once
// A list of runs on a thread of its own, for a window that must not wait for
// it: the rows and the progress collect in a buffer that the window empties
// whenever it looks (its own timer), so the runs never wait for the window
// and the window never waits for the runs. The window asks them to stop
// through a flag they read after every row and at least every progress
// interval. They run at the lowest priority, as the window's own runs do,
// on a thread named for the system's tools and the tests. The growth plan's
// thread and the comparison's are such threads, each over its own list.
// Plain C++ without Qt, so that the threading tests can run them under
// ThreadSanitizer.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/ordered_runs.h"
#include "services/rows_observer.h"

namespace quorvel {

enum class JobState { Running, Finished, Cancelled, Failed };

// What the runs handed over since the owner last looked.
template <class Row>
struct RowsDelivery {
  std::vector<Row> Rows;   // the new rows, in the list's order
  std::int64_t Done = 0;   // the latest progress: runs finished
  std::int64_t Total = 0;  // out of all
  JobState State = JobState::Running;
  std::string Failure;  // why the runs failed, when they did
};

// How a list's body ended, and why when it failed: every way reaches the
// owner, a failed run as a failure the window shows, never as a list that
// quietly stopped. Runs the body on the calling thread at the lowest
// priority, under the name given.
struct JobEnd {
  JobState State;
  std::string Failure;
};
// `body` runs the list and says how it ended.
JobEnd RunJobBody(const char* threadName, const std::function<OrderedRunsEnd()>& body);

template <class Row>
class RowsThread {
 public:
  RowsThread(const RowsThread&) = delete;
  RowsThread& operator=(const RowsThread&) = delete;
  // Stops the runs and waits for them: no thread outlives its owner.
  virtual ~RowsThread() {
    RequestStop();
    Join();
  }

  // Asks the runs to stop; returns at once. They end after the run of each
  // worker that is under way.
  void RequestStop() { stopRequested_.store(true); }

  // Takes what has come since the last call. Once the state is no longer
  // Running, every row has been handed over and the thread is ending.
  RowsDelivery<Row> Take() {
    RowsDelivery<Row> taken;
    std::lock_guard lock(mutex_);
    taken.Rows.swap(pending_.Rows);
    taken.Done = pending_.Done;
    taken.Total = pending_.Total;
    taken.State = pending_.State;
    taken.Failure = pending_.Failure;
    return taken;
  }

  // Waits for the thread to end (at once if it has, or never started).
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  // The rows to come, all of them, known from the start.
  std::int64_t Total() const { return total_; }

 protected:
  RowsThread() = default;

  // What the list's body does with its rows, its progress and the owner's
  // stop request: hands them over to the owner, and asks the flag.
  using Body = std::function<OrderedRunsEnd(RowsObserver<Row>& handOver)>;

  // Starts the body on the thread, with `total` rows to come. The body owns
  // what it reads besides the observer it is given (it captures it by
  // value): the members of a derived class are gone before this class's
  // destructor has stopped the thread. Throws std::system_error when the
  // system has no thread to give.
  void Start(const char* threadName, std::int64_t total, Body body) {
    total_ = total;
    pending_.Total = total;
    thread_ = std::thread([this, threadName, body = std::move(body)] {
      JobEnd end = RunJobBody(threadName, [&] { return body(handOver_); });
      std::lock_guard lock(mutex_);
      pending_.State = end.State;
      pending_.Failure = std::move(end.Failure);
    });
  }

 private:
  // The rows, the progress and the question "stop?" of the list, on the
  // thread: the rows and the progress wait under the lock for the owner's
  // next look.
  class HandOver final : public RowsObserver<Row> {
   public:
    explicit HandOver(RowsThread& thread) : thread_(thread) {}

    void OnRow(const Row& row) override {
      std::lock_guard lock(thread_.mutex_);
      thread_.pending_.Rows.push_back(row);
    }
    void OnProgress(std::int64_t done, std::int64_t total) override {
      std::lock_guard lock(thread_.mutex_);
      thread_.pending_.Done = done;
      thread_.pending_.Total = total;
    }
    bool StopRequested() override { return thread_.stopRequested_.load(); }

   private:
    RowsThread& thread_;
  };

  std::atomic<bool> stopRequested_{false};
  std::mutex mutex_;
  RowsDelivery<Row> pending_;  // guarded by mutex_
  std::int64_t total_ = 0;     // set before the thread starts, never changed
  HandOver handOver_{*this};
  std::thread thread_;
};

}  // namespace quorvel
