#include "platform_state.h"

#include <cstdio>

#include "app/window/main_window.h"
#include "platform/day_clock.h"
#include "platform/decimal_separator.h"
#include "platform/dialogs.h"
#include "platform/digit_grouping.h"
#include "platform/save_dialog.h"
#include "platform/shared_random.h"

namespace testing_support {

void PlatformStateRestorer::OnTestEnd(const testing::TestInfo& test) {
  std::vector<const char*> found;
  if (platform::SetDayClock(nullptr) != nullptr) found.push_back("the clock replaced");
  if (platform::SetDialogHandler(nullptr) != nullptr) found.push_back("the dialogs answered");
  if (platform::SetSaveDialogHandler(nullptr) != nullptr) {
    found.push_back("the save dialog answered");
  }
  if (platform::SetDecimalSeparatorSource({})) found.push_back("the decimal separator replaced");
  if (Form1 != nullptr) found.push_back("a window open");
  platform::RefreshDecimalSeparator();
  platform::RefreshDigitGrouping();
  // Every user of the random state reseeds it before drawing; it is reset
  // only so that each test starts from the same state.
  platform::SetRandSeed(0);

  for (const char* what : found) {
    const std::string entry = std::string(test.test_suite_name()) + "." + test.name() + ": " + what;
    std::fprintf(stderr, "window test left %s\n", entry.c_str());
    leftBehind_.push_back(entry);
  }
}

}  // namespace testing_support
