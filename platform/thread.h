#pragma once
// The worker-thread class: a thread that runs Execute once, hands operations
// to its owner's thread with Synchronize, can run at a lower priority, and
// can free itself when it ends.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <sys/types.h>

#include "hand_off.h"

namespace platform {

enum class TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest };

class TThread {
 public:
  explicit TThread(HandOffTarget& owner);
  virtual ~TThread();

  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Creates a thread object of type T and starts it at once, as a thread
  // created running. (A base constructor cannot start it: Execute would be
  // called before the derived object exists.)
  template <class T, class... Args>
  static T* CreateRunning(Args&&... args) {
    T* thread = new T(std::forward<Args>(args)...);
    thread->Start();
    return thread;
  }

  void Start();

  // On Linux a thread's priority is its nice value; lowering a priority
  // raises the nice value of this thread only, never the whole process's.
  void SetPriority(TThreadPriority priority);
  TThreadPriority Priority() const { return priority_; }

  // When set, the object deletes itself once Execute has returned. Set after
  // the thread has ended, it deletes the object at once. After setting it the
  // owner must not touch the object again.
  void SetFreeOnTerminate(bool value);

  // Asks Execute to stop; Execute looks at Terminated() between its steps.
  void Terminate() { terminated_.store(true, std::memory_order_relaxed); }
  bool Terminated() const { return terminated_.load(std::memory_order_relaxed); }

  bool Finished() const;

  // Asks every live thread to stop and waits until all have ended, at most
  // the timeout. Returns whether all ended. For the end of the program.
  static bool TerminateAllAndWait(std::chrono::milliseconds timeout);
  static int LiveThreads();

 protected:
  virtual void Execute() = 0;

  // Runs the operation on the owner's thread while this thread waits.
  // Raises OwnerGone (ending Execute) when the owner takes no more hand-offs.
  void Synchronize(const std::function<void()>& operation);

 private:
  void Run();
  void ApplyPriority();

  HandOffTarget& owner_;
  std::atomic<bool> terminated_{false};
  TThreadPriority priority_ = TThreadPriority::tpNormal;

  mutable std::mutex mutex_;
  std::condition_variable started_or_finished_;
  pid_t tid_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool free_on_terminate_ = false;
};

}  // namespace platform
