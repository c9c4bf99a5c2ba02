// The program's run from its window's creation to its end: the event loop
// ends with exit code 0 when the window closes, however it is closed.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QTimer>

#include "app/program.h"
#include "platform/panel.h"
#include "window_fixture.h"

namespace {

TEST(Program, EndsWithZeroWhenThePlayerClosesTheWindow) {
  QTimer::singleShot(0, [] {
    ASSERT_NE(Form1, nullptr);
    EXPECT_TRUE(Form1->isVisible());
    Form1->close();
  });
  EXPECT_EQ(RunMainWindow(), 0);
  EXPECT_EQ(Form1, nullptr);
}

TEST(Program, EndsWithZeroWhenTheWarCheckBoxClosesIt) {
  testing_support::ScriptedDialogs dialogs;
  QTimer::singleShot(0, [] {
    ASSERT_NE(Form1, nullptr);
    Form1->Panel1->show();
    Form1->CheckBox1->click();
  });
  EXPECT_EQ(RunMainWindow(), 0);
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

}  // namespace
