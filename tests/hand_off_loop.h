#pragma once
// The owner's side of a hand-off queue in a test without an event loop: the
// test's thread runs the queued hand-offs until what it waits for is done.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/hand_off_queue.h"

namespace testing_support {

inline void ProcessHandOffsUntil(platform::HandOffQueue& queue, const std::function<bool()>& done) {
  while (!done()) {
    if (queue.ProcessPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace testing_support
