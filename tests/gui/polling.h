#pragma once
// Waiting for something the event loop brings about: polls the condition
// while the loop runs, up to a generous limit, and never sleeps a fixed time.
// (QtTest's own QTRY_ macros report to QtTest, which GoogleTest does not hear.)

#include <gtest/gtest.h>
#include <QTest>

namespace testing_support {

// Only a failing wait runs into the limit, so it is generous: on a busy
// machine the runs and plans the tests wait for (at the lowest priority,
// under the sanitizers) can take many times their usual milliseconds.
inline constexpr int kPollLimitMilliseconds = 60000;

}  // namespace testing_support

#define EXPECT_EVENTUALLY(condition)                                        \
  EXPECT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, \
                              testing_support::kPollLimitMilliseconds))     \
      << "never came true: " #condition

#define ASSERT_EVENTUALLY(condition)                                        \
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, \
                              testing_support::kPollLimitMilliseconds))     \
      << "never came true: " #condition

// Waits for the two to be equal, then compares them so that a failure shows
// both values.
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                   \
  do {                                                                           \
    static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); },    \
                                      testing_support::kPollLimitMilliseconds)); \
    EXPECT_EQ(actual, expected);                                                 \
  } while (false)
