#include "day_clock.h"

#include <chrono>

namespace platform {
namespace {

const SystemDayClock kSystemClock;
const DayClock* gCurrentClock = nullptr;

}  // namespace

std::uint32_t SystemDayClock::UtcMillisecondsOfDay() const {
  // The system clock counts from midnight UTC and leaves out leap seconds, so
  // the remainder of a whole day is the time of day in UTC.
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  const auto day = static_cast<long long>(kMillisecondsPerDay);
  const long long ofDay = ((sinceEpoch.count() % day) + day) % day;
  return static_cast<std::uint32_t>(ofDay);
}

const DayClock& CurrentDayClock() {
  return gCurrentClock != nullptr ? *gCurrentClock : kSystemClock;
}

const DayClock* SetDayClock(const DayClock* clock) {
  const DayClock* previous = gCurrentClock;
  gCurrentClock = clock;
  return previous;
}

FixedDayClock FixedDayClock::At(std::uint32_t hour, std::uint32_t minute, std::uint32_t second,
                                std::uint32_t millisecond) {
  return FixedDayClock(((hour * 60u + minute) * 60u + second) * 1000u + millisecond);
}

}  // namespace platform
