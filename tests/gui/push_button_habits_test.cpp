// The push buttons' keyboard habits: Enter on a focused button clicks it as
// Space does, and the focused button shows a frame that can be seen on its
// grey face.

#include <gtest/gtest.h>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <ostream>

#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "platform/system_colours.h"
#include "polling.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

// A button and a second control to take the focus from it, in an active window.
class FocusedButton : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    button_ = new QPushButton(QStringLiteral("Optimalizuj"));
    other_ = new QPushButton(QStringLiteral("Další nastavení"));
    layout->addWidget(button_);
    layout->addWidget(other_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    button_->setFocus(Qt::TabFocusReason);
    ASSERT_EVENTUALLY(button_->hasFocus());
  }

  QWidget window_;
  QPushButton* button_ = nullptr;
  QPushButton* other_ = nullptr;
};

struct KeyRow {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int clicks;
};

QUORVEL_PRINT_ROWS_BY_NAME(KeyRow)

class KeyOnFocusedButton : public FocusedButton, public testing::WithParamInterface<KeyRow> {};

TEST_P(KeyOnFocusedButton, ClicksItOnlyForEnterAndSpace) {
  QSignalSpy clicked(button_, &QPushButton::clicked);
  QSignalSpy otherClicked(other_, &QPushButton::clicked);
  QTest::keyClick(button_, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(clicked.count(), GetParam().clicks);
  EXPECT_EQ(otherClicked.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOnFocusedButton,
    testing::Values(KeyRow{"Return", Qt::Key_Return, Qt::NoModifier, 1},
                    KeyRow{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                    KeyRow{"Space", Qt::Key_Space, Qt::NoModifier, 1},
                    KeyRow{"ControlReturn", Qt::Key_Return, Qt::ControlModifier, 0},
                    KeyRow{"ShiftKeypadEnter", Qt::Key_Enter,
                           Qt::KeypadModifier | Qt::ShiftModifier, 0},
                    KeyRow{"Letter", Qt::Key_A, Qt::NoModifier, 0}),
    ::testing_support::NamedAfterRow());

TEST_F(FocusedButton, AHeldEnterClicksOnce) {
  QSignalSpy clicked(button_, &QPushButton::clicked);
  for (const bool repeat : {false, true, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    QApplication::sendEvent(button_, &press);
  }
  QTest::keyRelease(button_, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(FocusedButton, EnterClicksTheButtonThatHasTheFocusNow) {
  other_->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(other_->hasFocus());
  QSignalSpy first(button_, &QPushButton::clicked);
  QSignalSpy second(other_, &QPushButton::clicked);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(first.count(), 0);
  EXPECT_EQ(second.count(), 1);
}

// In a dialog Qt clicks the focused default button on Enter by itself: taken
// over, not added to, so the button is clicked once.
TEST(PushButtonInADialog, EnterClicksTheFocusedDefaultButtonOnce) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* button = new QPushButton(QStringLiteral("OK"));
  layout->addWidget(button);
  button->setDefault(true);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  button->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(button->hasFocus());
  QSignalSpy clicked(button, &QPushButton::clicked);
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 1);
}

// The pixels where a button drawn with the focus differs from the same button
// drawn without it.
struct FocusMark {
  int black = 0, white = 0;  // changed pixels now black or white
  QRect extent;              // where the black and white ones lie
};

FocusMark CompareGrabs(const QImage& focused, const QImage& unfocused) {
  FocusMark mark;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      const QColor now = focused.pixelColor(x, y);
      if (now == unfocused.pixelColor(x, y)) continue;
      const bool black = now == platform::clBlack();
      const bool white = now == platform::clWhite();
      if (!black && !white) continue;
      mark.black += black;
      mark.white += white;
      mark.extent |= QRect(x, y, 1, 1);
    }
  }
  return mark;
}

QImage Grab(QWidget* control) {
  return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class WindowButtons : public testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  void Focus(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EVENTUALLY(control->hasFocus());
  }

  TForm1 form_;
};

// The frame runs all round the caption, in the window's black and white, a
// few pixels inside the button's edge; nothing else about the button changes
// colour to black or white.
TEST_F(WindowButtons, TheFocusedButtonShowsABlackAndWhiteFrameInsideItsFace) {
  for (QPushButton* button : {form_.BitBtn1, form_.BitBtn2}) {
    SCOPED_TRACE(button->text().toStdString());
    ASSERT_NO_FATAL_FAILURE(Focus(button));
    const QImage focused = Grab(button);
    ASSERT_NO_FATAL_FAILURE(Focus(form_.SpinEdit1));
    const QImage unfocused = Grab(button);

    const FocusMark mark = CompareGrabs(focused, unfocused);
    const int sides = button->width() + button->height();  // half the outline
    EXPECT_GE(mark.black, sides / 2);
    EXPECT_GE(mark.white, sides / 2);
    const QRect inside = button->rect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inside.contains(mark.extent)) << "the frame leaves the face";
    EXPECT_TRUE(mark.extent.contains(button->rect().adjusted(6, 6, -6, -6)))
        << "the frame does not go all round the caption";
  }
}

TEST_F(WindowButtons, EnterOnTheFocusedOptimaliseButtonStartsARun) {
  form_.SpinEdit1->SetValue(10000);
  ASSERT_NO_FATAL_FAILURE(Focus(form_.BitBtn1));
  QTest::keyClick(form_.BitBtn1, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(form_.Panel2->isHidden());  // the run layout
  EXPECT_EVENTUALLY(!form_.Panel1->isHidden());
  EXPECT_EVENTUALLY(form_.RunsUnderWay() == 0);
}

}  // namespace
