#include "thread.h"

#include <cstdio>
#include <exception>

namespace platform {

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
    tid_ = CallingSystemThreadId();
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

void TThread::ApplyPriority() { SetSystemThreadPriority(tid_, priority_); }

void SetCallingThreadPriority(TThreadPriority priority) {
  SetSystemThreadPriority(CallingSystemThreadId(), priority);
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
