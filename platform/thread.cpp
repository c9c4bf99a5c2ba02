#include "thread.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// Every thread object that is started and has not yet ended, so that the end
// of the program can stop them before the objects they use go away.
struct LiveRegistry {
  std::mutex mutex;
  std::condition_variable changed;
  std::set<TThread*> threads;
};

LiveRegistry& Registry() {
  static LiveRegistry* registry = new LiveRegistry;  // outlives every thread
  return *registry;
}

// Nice-value offsets for each priority, relative to the process's own. The
// Windows ladder idle < lowest < lower < normal maps onto growing niceness;
// an unprivileged process cannot lower niceness, so the higher priorities
// keep the process's value.
int NiceOffset(TThreadPriority priority) {
  switch (priority) {
    case TThreadPriority::tpIdle: return 19;
    case TThreadPriority::tpLowest: return 10;
    case TThreadPriority::tpLower: return 5;
    default: return 0;
  }
}

}  // namespace

TThread::TThread(HandOffTarget& owner) : owner_(owner) {}

TThread::~TThread() {
  // Deleting a running thread from outside would pull the object from under
  // it: stop it and wait. A self-freeing thread deletes itself after its end.
  std::unique_lock lock(mutex_);
  if (started_ && !finished_) {
    terminated_ = true;
    started_or_finished_.wait(lock, [&] { return finished_; });
  }
}

void TThread::Start() {
  {
    std::lock_guard guard(Registry().mutex);
    Registry().threads.insert(this);
  }
  std::thread([this] { Run(); }).detach();
  // Wait until the thread knows its id, so that its priority can be set.
  std::unique_lock lock(mutex_);
  started_or_finished_.wait(lock, [&] { return started_; });
}

void TThread::Run() {
  {
    std::lock_guard lock(mutex_);
    tid_ = static_cast<pid_t>(::syscall(SYS_gettid));
    started_ = true;
  }
  started_or_finished_.notify_all();

  try {
    Execute();
  } catch (...) {
    // A thread's failure ends the thread only; OwnerGone lands here too.
  }

  // Leave the registry first: once finished_ is set the owner may delete the
  // object, and the registry must never hold a deleted one.
  {
    std::lock_guard guard(Registry().mutex);
    Registry().threads.erase(this);
    Registry().changed.notify_all();
  }
  bool free_now = false;
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
    free_now = free_on_terminate_;
    started_or_finished_.notify_all();
  }
  if (free_now) delete this;
}

void TThread::SetPriority(TThreadPriority priority) {
  std::lock_guard lock(mutex_);
  priority_ = priority;
  if (started_ && !finished_) ApplyPriority();
}

void TThread::ApplyPriority() {
  errno = 0;
  const int process_nice = ::getpriority(PRIO_PROCESS, 0);
  if (errno != 0) return;
  const int nice = std::min(process_nice + NiceOffset(priority_), 19);
  // On Linux PRIO_PROCESS with a thread id sets that one thread's niceness.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid_), nice);
}

void TThread::SetFreeOnTerminate(bool value) {
  bool free_now = false;
  {
    std::lock_guard lock(mutex_);
    free_on_terminate_ = value;
    free_now = value && finished_;
  }
  if (free_now) delete this;
}

bool TThread::Finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

void TThread::Synchronize(const std::function<void()>& operation) {
  owner_.RunOnOwnerThread(operation);
}

bool TThread::TerminateAllAndWait(std::chrono::milliseconds timeout) {
  std::unique_lock lock(Registry().mutex);
  for (TThread* thread : Registry().threads) thread->Terminate();
  return Registry().changed.wait_for(lock, timeout, [] { return Registry().threads.empty(); });
}

int TThread::LiveThreads() {
  std::lock_guard lock(Registry().mutex);
  return static_cast<int>(Registry().threads.size());
}

}  // namespace platform
