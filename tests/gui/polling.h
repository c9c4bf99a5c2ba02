#pragma once
// Waiting for something the event loop brings about: polls the condition
// while the loop runs, up to a generous limit, and never sleeps a fixed time.
// (QtTest's own QTRY_ macros report to QtTest, which GoogleTest does not hear.)

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace testing_support {

// Only a failing wait runs into the limit, so it is generous: on a busy
// machine the runs and plans the tests wait for (at the lowest priority,
// under the sanitizers) can take many times their usual milliseconds.
inline constexpr int kPollLimitMilliseconds = 60000;

// Runs the event loop until the condition holds or the limit has passed.
// Every event wakes it at once, a run's hand-offs to the window among them,
// and a timer wakes it every millisecond for what comes about without one.
// (QTest::qWaitFor sleeps 10 ms between looks, so that each of a run's
// hundred progress hand-offs waited for the next look: a second a run.)
template <typename Condition>
bool WaitUntil(Condition condition, int limitMilliseconds) {
  const QDeadlineTimer deadline(limitMilliseconds);
  QTimer look;
  look.start(1);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

}  // namespace testing_support

#define EXPECT_EVENTUALLY(condition)                                                   \
  EXPECT_TRUE(testing_support::WaitUntil([&] { return static_cast<bool>(condition); }, \
                                         testing_support::kPollLimitMilliseconds))     \
      << "never came true: " #condition

#define ASSERT_EVENTUALLY(condition)                                                   \
  ASSERT_TRUE(testing_support::WaitUntil([&] { return static_cast<bool>(condition); }, \
                                         testing_support::kPollLimitMilliseconds))     \
      << "never came true: " #condition

// Waits for the two to be equal, then compares them so that a failure shows
// both values.
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                              \
  do {                                                                                      \
    static_cast<void>(testing_support::WaitUntil([&] { return (actual) == (expected); },    \
                                                 testing_support::kPollLimitMilliseconds)); \
    EXPECT_EQ(actual, expected);                                                            \
  } while (false)
