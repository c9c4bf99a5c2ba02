#include "thread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Nice-value offsets for each priority, relative to the process's own. The
// ladder idle < lowest < lower < normal maps onto growing niceness; an
// unprivileged process cannot lower niceness, so the higher priorities keep
// the process's value.
int NiceOffset(TThreadPriority priority) {
  switch (priority) {
    case TThreadPriority::tpIdle:
      return 19;
    case TThreadPriority::tpLowest:
      return 10;
    case TThreadPriority::tpLower:
      return 5;
    default:
      return 0;
  }
}

// On Linux PRIO_PROCESS with a thread id sets that one thread's niceness.
void SetThreadNice(pid_t tid, TThreadPriority priority) {
  errno = 0;
  const int processNice = ::getpriority(PRIO_PROCESS, 0);
  if (errno != 0) return;  // the priority stays as it was: a hint, not a promise
  const int nice = std::min(processNice + NiceOffset(priority), 19);
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
}

}  // namespace

TThread::TThread(HandOffTarget& owner) : owner_(owner) {}

TThread::~TThread() {
  if (thread_.joinable()) {
    // Execute may still be using the derived object's members, which are
    // gone by now: a fault in the owner, never to be papered over.
    std::fputs(
        "TThread destroyed while its thread still runs: the most derived class must "
        "call TerminateAndWaitFor in its destructor\n",
        stderr);
    std::terminate();
  }
}

void TThread::Start() {
  thread_ = std::thread([this] { Run(); });
  // Wait until the thread knows its id, so that its priority can be set.
  std::unique_lock lock(mutex_);
  started_.wait(lock, [&] { return running_ || finished_; });
}

void TThread::Run() {
  {
    std::lock_guard lock(mutex_);
    tid_ = static_cast<pid_t>(::syscall(SYS_gettid));
    running_ = true;
  }
  started_.notify_all();

  std::exception_ptr failure;
  try {
    Execute();
  } catch (...) {
    failure = std::current_exception();  // kept for the owner: FatalException
  }

  std::lock_guard lock(mutex_);
  fatalException_ = failure;
  running_ = false;
  finished_ = true;
}

void TThread::SetPriority(TThreadPriority priority) {
  std::lock_guard lock(mutex_);
  priority_ = priority;
  if (running_) ApplyPriority();
}

void TThread::ApplyPriority() { SetThreadNice(tid_, priority_); }

void SetCallingThreadPriority(TThreadPriority priority) {
  SetThreadNice(static_cast<pid_t>(::syscall(SYS_gettid)), priority);
}

void SetCallingThreadName(const char* name) {
  char cut[16] = {};
  std::strncpy(cut, name, sizeof cut - 1);
  ::pthread_setname_np(::pthread_self(), cut);  // a name is a help, not a promise
}

void TThread::Terminate() { terminated_.store(true, std::memory_order_release); }

bool TThread::Terminated() const { return terminated_.load(std::memory_order_acquire); }

void TThread::WaitFor() {
  if (thread_.joinable()) thread_.join();
}

bool TThread::Finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

std::exception_ptr TThread::FatalException() const {
  std::lock_guard lock(mutex_);
  return fatalException_;
}

void TThread::Synchronize(const std::function<void()>& operation) {
  owner_.RunOnOwnerThread(operation);
}

void TThread::TerminateAndWaitFor() {
  Terminate();
  WaitFor();
}

}  // namespace platform
