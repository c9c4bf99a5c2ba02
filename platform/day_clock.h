#pragma once
// The time of day in UTC, to the millisecond: what the shared random
// generator reseeds from. Behind an interface so that a test can stand at
// any moment of the day.

#include <cstdint>

namespace platform {

inline constexpr std::uint32_t kMillisecondsPerDay = 24u * 60u * 60u * 1000u;

class DayClock {
 public:
  virtual ~DayClock() = default;

  // ((hour × 60 + minute) × 60 + second) × 1000 + millisecond, in UTC.
  virtual std::uint32_t UtcMillisecondsOfDay() const = 0;
};

// The operating system's clock.
class SystemDayClock : public DayClock {
 public:
  std::uint32_t UtcMillisecondsOfDay() const override;
};

// The clock everyone reads: the system's unless one has been put in its place.
const DayClock& CurrentDayClock();

// Puts a clock in place of the system's (nullptr restores the system's) and
// returns the one that was in place. The caller keeps the clock alive.
const DayClock* SetDayClock(const DayClock* clock);

// A fixed moment of the day, for tests and tools that need a repeatable seed.
class FixedDayClock : public DayClock {
 public:
  explicit FixedDayClock(std::uint32_t milliseconds = 0) : milliseconds_(milliseconds) {}
  static FixedDayClock At(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                          std::uint32_t millisecond);

  void Set(std::uint32_t milliseconds) { milliseconds_ = milliseconds; }
  std::uint32_t UtcMillisecondsOfDay() const override { return milliseconds_; }

 private:
  std::uint32_t milliseconds_;
};

}  // namespace platform
