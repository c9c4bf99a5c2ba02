// The program closed in the middle of long work, as a process of its own:
// it must end, with exit code 0, instead of hanging on the work.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "run_process.h"

namespace {

// The probe reports the real figure; the deadline only guards against a hang.
quorvel::testing_support::ProcessResult RunCloseProbe(const std::string& work) {
  auto run = quorvel::testing_support::RunProcess(QUORVEL_CLOSE_PROBE_PATH, {work});
  testing::Test::RecordProperty("probe", run.Stderr);
  std::printf("%s", run.Stderr.c_str());
  return run;
}

// How long the probe said the end took after the close, or -1.
long long MillisecondsToEnd(const std::string& report) {
  const std::string label = "milliseconds from close to end: ";
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return -1;
  return std::stoll(report.substr(at + label.size()));
}

TEST(Program, ClosedDuringALongRunEndsWithZero) {
  const auto run = RunCloseProbe("run");
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_NE(run.Stderr.find("milliseconds from close to end"), std::string::npos);
}

TEST(Program, ClosedDuringAGrowthPlanEndsWithZero) {
  const auto run = RunCloseProbe("plan");
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  const long long milliseconds = MillisecondsToEnd(run.Stderr);
  ASSERT_GE(milliseconds, 0) << run.Stderr;
  // A bound against a hang, not a speed goal: the machine may be busy.
  EXPECT_LT(milliseconds, 10000) << run.Stderr;
}

TEST(Program, ClosedDuringAComparisonEndsWithZero) {
  const auto run = RunCloseProbe("compare");
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  const long long milliseconds = MillisecondsToEnd(run.Stderr);
  ASSERT_GE(milliseconds, 0) << run.Stderr;
  // A bound against a hang, not a speed goal: the machine may be busy.
  EXPECT_LT(milliseconds, 10000) << run.Stderr;
}

}  // namespace
