#pragma once
// Hand-offs from a worker thread to the thread that owns it: the worker
// blocks until the owner has run the operation, so the owner reads the
// worker's fields only while they cannot change.

#include <functional>
#include <stdexcept>

namespace platform {

// Raised in a worker whose owner can no longer take hand-offs (its loop has
// ended): the worker gives up instead of waiting for ever.
class OwnerGone : public std::runtime_error {
 public:
  OwnerGone() : std::runtime_error("the owner thread takes no more hand-offs") {}
};

class HandOffTarget {
 public:
  virtual ~HandOffTarget() = default;

  // Runs the operation on the owner's thread and returns when it has run.
  // A failure of the operation is raised again here, in the caller. Throws
  // OwnerGone if the owner has stopped taking hand-offs.
  virtual void RunOnOwnerThread(const std::function<void()>& operation) = 0;
};

}  // namespace platform
