#pragma once
// The window's tests share one process, and the platform keeps a few things
// for the whole process: the clock, the dialog handlers, the decimal
// separator's source and the random state. Tests replace them through
// scoped helpers (window_fixture.h); this listener puts the originals back
// after every test all the same, names a test that left one replaced, and
// makes the run fail for it, so that no test can decide the outcome of the
// tests that follow it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

class PlatformStateRestorer : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo& test) override;

  // "Suite.Test: what it left behind", one entry per finding.
  const std::vector<std::string>& LeftBehind() const { return leftBehind_; }

 private:
  std::vector<std::string> leftBehind_;
};

}  // namespace testing_support
