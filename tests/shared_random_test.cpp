// The shared random generator and the clock it reseeds from.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "clock_at.h"
#include "platform/day_clock.h"
#include "platform/shared_random.h"
#include "row_names.h"

namespace {

using testing_support::ClockAt;

// One moment of the day with the draws expected after reseeding at it. Entry i of draws answers
// entry i of ranges, and their order matters because each draw also advances the generator.
struct DrawsRow {
  const char* name;
  std::uint32_t hour, minute, second, millisecond;
  std::vector<std::int32_t> ranges;
  std::vector<std::int32_t> draws;
};

QUORVEL_PRINT_ROWS_BY_NAME(DrawsRow)

// The footer's worked ticks: a draw below 2, then below 256 and 255 or
// below 6; and the start-up's draw of the lairs below 100.
const DrawsRow kDraws[] = {
    {"MidnightBlend", 0, 0, 0, 0, {2, 256, 255}, {0, 8, 219}},
    {"NoonBlend", 12, 0, 0, 0, {2, 256, 255}, {0, 109, 196}},
    {"NoonAndAMillisecondBlend", 12, 0, 0, 1, {2, 256, 255}, {0, 65, 28}},
    {"NoonAndATenthNamed", 12, 0, 0, 100, {2, 6}, {1, 2}},
    {"LastMillisecondNamed", 23, 59, 59, 999, {2, 6}, {1, 5}},
    {"MidnightLairs", 0, 0, 0, 0, {100}, {0}},
    {"NoonLairs", 12, 0, 0, 0, {100}, {37}},
};

class SharedRandom : public testing::TestWithParam<DrawsRow> {};

TEST_P(SharedRandom, DrawsAfterAReseedDependOnTheMomentAlone) {
  const DrawsRow& row = GetParam();
  // Must be in place before Randomize reads the time. At 12:00:00.000 the seed is 43200000; one
  // step gives 1620567553, and the upper half of its product with 100 is 37, as in NoonLairs.
  ClockAt clock(row.hour, row.minute, row.second, row.millisecond);
  platform::SetRandSeed(0xDEADBEEFu);  // whatever came before must not matter
  platform::Randomize();
  std::vector<std::int32_t> draws;
  for (const std::int32_t range : row.ranges) draws.push_back(platform::Random(range));
  EXPECT_EQ(draws, row.draws);
}

INSTANTIATE_TEST_SUITE_P(WorkedDraws, SharedRandom, testing::ValuesIn(kDraws),
                         testing_support::NamedAfterRow());

TEST(SharedRandomState, ReseedTakesTheMillisecondsOfTheDay) {
  ClockAt clock(12, 34, 56, 789);
  platform::Randomize();
  // 45296 seconds and 789 milliseconds: 45296789.
  EXPECT_EQ(platform::RandSeed(), ((12u * 60u + 34u) * 60u + 56u) * 1000u + 789u);
}

TEST(SharedRandomState, StepWrapsModuloTwoToThe32) {
  // (2^32 − 1) × 134775813 + 1 modulo 2^32, and the upper half of its
  // product with 1000.
  platform::SetRandSeed(0xFFFFFFFFu);
  EXPECT_EQ(platform::Random(1000), 968);
  // The stepped state stays behind as the next seed. The old seed counts as −1 modulo 2^32, so the
  // step gives 1 − 134775813, which wraps to this value.
  EXPECT_EQ(platform::RandSeed(), 0xF7F77BFCu);
}

TEST(SharedRandomState, DrawBelowOneIsAlwaysZero) {
  platform::SetRandSeed(0xFFFFFFFFu);
  // A 32-bit state times 1 has nothing in its upper half, even from the highest seed.
  EXPECT_EQ(platform::Random(1), 0);
}

TEST(SystemDayClock, StaysWithinOneDay) {
  EXPECT_LT(platform::SystemDayClock().UtcMillisecondsOfDay(), platform::kMillisecondsPerDay);
}

TEST(DayClock, InjectedClockIsRestored) {
  const platform::DayClock* before = &platform::CurrentDayClock();
  {
    // The inner scope ends this clock's life before the last check, which compares addresses
    // rather than times.
    ClockAt clock(1, 2, 3, 4);
    EXPECT_EQ(platform::CurrentDayClock().UtcMillisecondsOfDay(), 3723004u);
  }
  EXPECT_EQ(&platform::CurrentDayClock(), before);
}

}  // namespace
