// The window's tests run headless, in one application object set up as the
// program sets up its own.

#include <QApplication>
#include <gtest/gtest.h>

#include "program.h"

int main(int argc, char* argv[]) {
  // Also when the test list is read at build time, outside ctest.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PrepareApplication(application);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
