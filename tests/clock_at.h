#pragma once
// A clock standing at a chosen moment, for the tests of whatever reads the
// time of day: the shared random generator and the window's handlers.

#include <cstdint>

#include "platform/day_clock.h"

namespace testing_support {

// Puts a fixed clock in place for the life of the object.
class ClockAt {
 public:
  explicit ClockAt(std::uint32_t milliseconds) : clock_(milliseconds) {
    previous_ = platform::SetDayClock(&clock_);
  }
  ClockAt(std::uint32_t hour, std::uint32_t minute, std::uint32_t second, std::uint32_t ms)
      : ClockAt(platform::FixedDayClock::At(hour, minute, second, ms).UtcMillisecondsOfDay()) {}
  ~ClockAt() { platform::SetDayClock(previous_); }
  ClockAt(const ClockAt&) = delete;
  ClockAt& operator=(const ClockAt&) = delete;

  void Set(std::uint32_t milliseconds) { clock_.Set(milliseconds); }

 private:
  platform::FixedDayClock clock_;
  const platform::DayClock* previous_;
};

}  // namespace testing_support
