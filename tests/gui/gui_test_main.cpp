// The window's tests run headless, in one application object set up as the
// program sets up its own, one after another in one process.

#include <gtest/gtest.h>
#include <QApplication>
#include <cstdio>

#include "app/program.h"
#include "platform_state.h"

int main(int argc, char* argv[]) {
  // Also when the test list is read at build time, outside ctest.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PrepareApplication(application);
  testing::InitGoogleTest(&argc, argv);
  auto* restorer = new testing_support::PlatformStateRestorer;  // the listener list owns it
  testing::UnitTest::GetInstance()->listeners().Append(restorer);
  const int result = RUN_ALL_TESTS();
  // A failure in the shuffled run may depend on the order: this repeats it.
  if (result != 0 && GTEST_FLAG_GET(shuffle)) {
    std::fprintf(stderr,
                 "window_tests: the same order again: --gtest_shuffle --gtest_random_seed=%d\n",
                 testing::UnitTest::GetInstance()->random_seed());
  }
  if (!restorer->LeftBehind().empty()) {
    std::fprintf(stderr, "%zu window test(s) left process-wide state behind\n",
                 restorer->LeftBehind().size());
    return 1;
  }
  return result;
}
