#pragma once
// A hand-off target whose owner drains a queue on its own thread: the owner's
// event loop calls ProcessPending (a GUI posts a wake-up for it), and Close
// ends the owner's side so that every waiting and later hand-off gives up.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "hand_off.h"

namespace platform {

class HandOffQueue : public HandOffTarget {
 public:
  // wake is called (from the worker's thread) after each hand-off is queued,
  // so an event loop can schedule ProcessPending; it may be empty.
  explicit HandOffQueue(std::function<void()> wake = {});
  ~HandOffQueue() override;

  void RunOnOwnerThread(const std::function<void()>& operation) override;

  // On the owner's thread: runs every queued hand-off, oldest first, each to
  // its end. Returns how many ran.
  int ProcessPending();

  // The owner takes no more hand-offs: queued and later ones raise OwnerGone
  // in their workers. Safe to call more than once.
  void Close();

 private:
  struct Pending {
    const std::function<void()>* operation = nullptr;
    bool finished = false;
    bool abandoned = false;
    std::exception_ptr failure;
  };

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Pending>> queue_;
  bool closed_ = false;
  std::function<void()> wake_;
};

}  // namespace platform
