// The window's tests run headless, in one application object set up as the
// program sets up its own, one after another in one process.

#include <gtest/gtest.h>
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform_state.h"

int main(int argc, char* argv[]) {
  // Also when the test list is read at build time, outside ctest.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Off screen the windows open on a desktop's screen, 1920 by 1080, rather
  // than the platform's own 800 by 800, which is smaller than the windows
  // beside the main window are made for.
  std::vector<char*> arguments(argv, argv + argc);
  std::string platform = std::string("offscreen:configfile=") + QUORVEL_OFFSCREEN_SCREENS;
  std::string platformOption = "-platform";
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    arguments.insert(arguments.begin() + 1, {platformOption.data(), platform.data()});
  }
  int applicationArgc = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  QApplication application(applicationArgc, arguments.data());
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
