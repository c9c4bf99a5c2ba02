// The program closed in the middle of a long run, as a separate process: it
// must end, with exit code 0, instead of hanging on the run.

#include <gtest/gtest.h>

#include "run_process.h"

namespace {

TEST(Program, ClosedDuringALongRunEndsWithZero) {
  // The probe reports the real figure; the deadline only guards against a hang.
  const auto run = quorvel::testing_support::RunProcess(QUORVEL_CLOSE_PROBE_PATH, {});
  EXPECT_EQ(run.ExitCode, 0) << run.Stderr;
  EXPECT_NE(run.Stderr.find("milliseconds from close to end"), std::string::npos);
  testing::Test::RecordProperty("probe", run.Stderr);
  std::printf("%s", run.Stderr.c_str());
}

}  // namespace
