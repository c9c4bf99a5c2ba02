#pragma once
// The worker-thread class: a thread that runs Execute once, hands operations
// to its owner's thread with Synchronize, and can run at a lower priority.
//
// Whoever creates a thread object owns it and must see it end before it goes:
// the most derived class stops and waits in its destructor (TerminateAndWaitFor),
// while its own members still exist. A thread is never freed behind its
// owner's back, and nothing keeps a list of threads for the whole process.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "hand_off.h"
#include "system_thread.h"

namespace platform {

class TThread {
 public:
  explicit TThread(HandOffTarget& owner);
  // The thread must have ended or never started; see the note above.
  virtual ~TThread();

  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Starts Execute on a new thread and returns once that thread runs.
  // Throws std::system_error when the system cannot create a thread; the
  // object is then as before, not started.
  void Start();

  // The priority of this thread only, never the whole process's: on Linux
  // its nice value, on Windows its thread priority (system_thread.h).
  void SetPriority(TThreadPriority priority);

  // Asks Execute to stop; Execute looks at Terminated() between its steps.
  void Terminate();
  bool Terminated() const;

  // Waits until Execute has returned (at once if the thread never started).
  void WaitFor();
  bool Finished() const;

  // What ended Execute with an exception, if anything did. Set when the
  // thread finishes; the owner reads it after WaitFor.
  std::exception_ptr FatalException() const;

 protected:
  virtual void Execute() = 0;

  // Runs the operation on the owner's thread while this thread waits.
  // Raises OwnerGone (ending Execute) when the owner takes no more hand-offs.
  void Synchronize(const std::function<void()>& operation);

  // For the destructor of the most derived class: Terminate, then WaitFor.
  void TerminateAndWaitFor();

 private:
  void Run();
  void ApplyPriority();

  HandOffTarget& owner_;

  std::atomic<bool> terminated_{false};

  mutable std::mutex mutex_;
  std::condition_variable started_;
  TThreadPriority priority_ = TThreadPriority::tpNormal;
  SystemThreadId tid_ = 0;
  bool running_ = false;
  bool finished_ = false;
  std::exception_ptr fatalException_;

  std::thread thread_;
};

// The priority of the calling thread, for threads that are no TThread (a
// growth plan's): the same priority as SetPriority gives. Threads the caller
// starts afterwards inherit it on Linux; on Windows every new thread starts
// at normal priority, whoever starts it.
void SetCallingThreadPriority(TThreadPriority priority);

// SetCallingThreadName: see system_thread.h.

}  // namespace platform
