/*
 * Passes operations from worker threads to their owner through a queue under one mutex. A worker
 * queues an entry, calls wake and sleeps until the entry is finished or abandoned. The owner takes
 * entries off one at a time and runs them with the mutex released, so other workers can queue
 * meanwhile.
 */
#include "hand_off_queue.h"

#include <utility>

namespace platform {

HandOffQueue::HandOffQueue(std::function<void()> wake) : wake_(std::move(wake)) {}

HandOffQueue::~HandOffQueue() { Close(); }

void HandOffQueue::RunOnOwnerThread(const std::function<void()>& operation) {
  auto pending = std::make_shared<Pending>();
  pending->operation = &operation;
  {
    std::lock_guard lock(mutex_);
    if (closed_) throw OwnerGone();
    queue_.push_back(pending);
  }
  changed_.notify_all();
  if (wake_) wake_();

  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return pending->finished || pending->abandoned; });
  if (pending->abandoned) throw OwnerGone();
  if (pending->failure) std::rethrow_exception(pending->failure);
}

int HandOffQueue::ProcessPending() {
  int ran = 0;
  while (true) {
    std::shared_ptr<Pending> next;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty() || closed_) return ran;
      next = queue_.front();
      queue_.pop_front();
    }
    // The worker waits for this entry, so its operation stays alive while it runs.
    try {
      (*next->operation)();
    } catch (...) {
      next->failure = std::current_exception();
    }
    {
      std::lock_guard lock(mutex_);
      next->finished = true;
    }
    // All workers share one condition variable, so waking just one could wake the wrong one.
    changed_.notify_all();
    ++ran;
  }
}

void HandOffQueue::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    // An entry already taken off the queue is not marked; its worker still gets its result.
    for (const auto& pending : queue_) pending->abandoned = true;
    queue_.clear();
  }
  changed_.notify_all();
}

}  // namespace platform
