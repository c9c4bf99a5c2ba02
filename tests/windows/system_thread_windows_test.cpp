// A thread's priority on Windows is the thread priority of the same name,
// set for that one thread: the run's "lowest" is THREAD_PRIORITY_LOWEST.

#include <gtest/gtest.h>
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/system_thread.h"
#include "platform/thread.h"
#include "row_names.h"

namespace {

using platform::TThreadPriority;

struct PriorityRow {
  const char* name;
  TThreadPriority priority;
  int windows;
};

QUORVEL_PRINT_ROWS_BY_NAME(PriorityRow)

class WindowsThreadPriority : public testing::TestWithParam<PriorityRow> {};

TEST_P(WindowsThreadPriority, IsTheThreadPriorityOfThatName) {
  // The value GetThreadPriority returns on failure is in no row, so a failed read, or none, cannot
  // pass for the expected priority.
  int seen = THREAD_PRIORITY_ERROR_RETURN;
  int other = THREAD_PRIORITY_ERROR_RETURN;
  // The priority is changed on a thread made for the row, which ends with it, so the test's own
  // thread can serve as the untouched one.
  std::thread worker([&] {
    platform::SetCallingThreadPriority(GetParam().priority);
    seen = ::GetThreadPriority(::GetCurrentThread());
  });
  // Joining first makes the worker's write to seen visible here and free of a race.
  worker.join();
  other = ::GetThreadPriority(::GetCurrentThread());
  EXPECT_EQ(seen, GetParam().windows);
  EXPECT_EQ(other, THREAD_PRIORITY_NORMAL) << "the priority of another thread changed";
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, WindowsThreadPriority,
    testing::Values(PriorityRow{"Idle", TThreadPriority::tpIdle, THREAD_PRIORITY_IDLE},
                    PriorityRow{"Lowest", TThreadPriority::tpLowest, THREAD_PRIORITY_LOWEST},
                    PriorityRow{"Lower", TThreadPriority::tpLower, THREAD_PRIORITY_BELOW_NORMAL},
                    PriorityRow{"Normal", TThreadPriority::tpNormal, THREAD_PRIORITY_NORMAL},
                    PriorityRow{"Higher", TThreadPriority::tpHigher, THREAD_PRIORITY_ABOVE_NORMAL},
                    PriorityRow{"Highest", TThreadPriority::tpHighest, THREAD_PRIORITY_HIGHEST}),
    ::testing_support::NamedAfterRow());

// Set from another thread, as the window sets its run's once it has started.
TEST(WindowsThreadPriority, IsSetByNumberFromAnotherThread) {
  // Zero stands for "not told yet"; Windows gives no thread that id.
  platform::SystemThreadId id = 0;
  int seen = THREAD_PRIORITY_ERROR_RETURN;
  bool set = false;
  std::mutex mutex;
  std::condition_variable changed;
  std::thread worker([&] {
    std::unique_lock lock(mutex);
    id = platform::CallingSystemThreadId();
    changed.notify_all();
    // Waiting releases the mutex and keeps the thread alive, so its id stays valid while the other
    // thread uses it. The predicate covers early and spurious wake-ups.
    changed.wait(lock, [&] { return set; });
    seen = ::GetThreadPriority(::GetCurrentThread());
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return id != 0; });
    // The priority is set before the flag, both under the mutex, so the worker cannot read its
    // priority too early.
    platform::SetSystemThreadPriority(id, TThreadPriority::tpLowest);
    set = true;
  }
  // Notified after the lock's block has ended, so the woken worker can take the mutex at once.
  changed.notify_all();
  worker.join();
  EXPECT_EQ(seen, THREAD_PRIORITY_LOWEST);
}

}  // namespace
