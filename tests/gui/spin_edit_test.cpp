// The spin edit as the program relies on it: reading, limits, typing, steps
// and the read-only state.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <ostream>
#include "row_names.h"

#include "contrast_ratio.h"
#include "platform/beep.h"
#include "platform/decimal_separator.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using platform::TSpinEdit;

// A pair handed to SetMinValue and SetMaxValue. Equal bounds of 0 and 0 switch limiting off
// instead of pinning the field to zero: with kNone, both -5 and 2000000000 are kept as they are.
struct Limits {
  std::int32_t min, max;
};
constexpr Limits kLand{10000, 500000};
constexpr Limits kNone{0, 0};

// The text goes in through setText, not through key presses, so blanks and letters that typing
// would refuse still reach the parser. The last member is what Value() has to return for it.
struct ReadingRow {
  const char* name;
  Limits limits;
  const char* text;
  std::int32_t value;
};

QUORVEL_PRINT_ROWS_BY_NAME(ReadingRow)

const ReadingRow kReadings[] = {
    {"LettersReadAsTheLowerLimit", kLand, "abc", 10000},
    {"EmptyTextReadsAsTheLowerLimit", kLand, "", 10000},
    {"LettersInAnUnlimitedFieldReadZero", kNone, "xyz", 0},
    {"AboveTheLimitReadsUnlimited", kLand, "500001", 500001},
    {"BelowTheLimitReadsUnlimited", kLand, "5", 5},
    {"NegativeNumber", kNone, "-5", -5},
    {"ExplicitPlusSign", kNone, "+7", 7},
    {"DecimalFractionIsNotWhole", kLand, "12,5", 10000},
    {"SignAloneIsNotANumber", kNone, "-", 0},
    {"InnerBlankIsNotANumber", kNone, "1 2", 0},
    {"LeadingBlankIsNotANumber", kNone, " 12", 0},
    {"LargestThirtyTwoBitNumber", kNone, "2147483647", 2147483647},
    {"SmallestThirtyTwoBitNumber", kNone, "-2147483648", -2147483647 - 1},
    {"BeyondThirtyTwoBitsIsNotANumber", kLand, "2147483648", 10000},
    {"LeadingZeros", kNone, "007", 7},
};

class SpinEditReading : public testing::TestWithParam<ReadingRow> {};

// Value() takes the text as one whole 32-bit decimal number or not at all. If that fails it falls
// back on the lower limit, so "12,5" gives 10000 under kLand and "-" gives 0 under kNone. A number
// that does parse is returned unlimited, as 500001 is.
TEST_P(SpinEditReading, ParsesTheTextWithoutApplyingLimits) {
  const ReadingRow& row = GetParam();
  TSpinEdit field;
  field.SetMinValue(row.limits.min);
  field.SetMaxValue(row.limits.max);
  field.setText(QString::fromUtf8(row.text));
  EXPECT_EQ(field.Value(), row.value);
  EXPECT_EQ(field.text(), QString::fromUtf8(row.text));  // reading changes nothing
}

INSTANTIATE_TEST_SUITE_P(Texts, SpinEditReading, testing::ValuesIn(kReadings),
                         testing_support::NamedAfterRow());

// The counterpart of ReadingRow: a value set by the program is limited at once, where a value read
// from the text is not. Under kLand 600000 is shown as 500000 and 42 as 10000.
struct SettingRow {
  const char* name;
  Limits limits;
  std::int32_t set;
  const char* shown;
};

QUORVEL_PRINT_ROWS_BY_NAME(SettingRow)

const SettingRow kSettings[] = {
    {"AboveTheUpperLimitTakesIt", kLand, 600000, "500000"},
    {"BelowTheLowerLimitTakesIt", kLand, 42, "10000"},
    {"WithinTheLimitsIsKept", kLand, 123456, "123456"},
    {"UnlimitedKeepsANegativeValue", kNone, -5, "-5"},
    {"UnlimitedKeepsALargeValue", kNone, 2000000000, "2000000000"},
};

class SpinEditSetting : public testing::TestWithParam<SettingRow> {};

TEST_P(SpinEditSetting, AppliesTheLimitsAndShowsDecimalText) {
  const SettingRow& row = GetParam();
  TSpinEdit field;
  // Both limits go in ahead of the value, so that SetValue has them to apply.
  field.SetMinValue(row.limits.min);
  field.SetMaxValue(row.limits.max);
  field.SetValue(row.set);
  EXPECT_EQ(field.text(), QString::fromUtf8(row.shown));
}

INSTANTIATE_TEST_SUITE_P(Values, SpinEditSetting, testing::ValuesIn(kSettings),
                         testing_support::NamedAfterRow());

// Two fields in a shown window, so that the focus can move between them.
class SpinEditInWindow : public testing::Test {
 protected:
  // Starts each test with 50000 in the first field, well inside the land limits, and with the
  // focus there, because the limits are applied to typed text only when the focus leaves.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    field_ = new TSpinEdit;
    other_ = new TSpinEdit;
    layout->addWidget(field_);
    layout->addWidget(other_);
    field_->SetMinValue(kLand.min);
    field_->SetMaxValue(kLand.max);
    field_->SetValue(50000);
    window_.show();
    window_.activateWindow();
    // Qt gives keyboard focus only inside an active window. A fatal failure here keeps the test
    // body from running, where each focus check would fail for a reason that has nothing to do
    // with the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    field_->setFocus();
    EXPECT_EVENTUALLY(field_->hasFocus());
  }

  // Sends one key event per character, so each passes the field's own key filter; setText would go
  // round it. Selecting first lets the first accepted character replace the old text instead of
  // adding to it.
  void Type(const QString& text) {
    field_->selectAll();
    QTest::keyClicks(field_, text);
  }

  // Hands the focus to the second field and waits until the first has lost it, so that whatever
  // the field does on leaving is done before a test reads its text.
  void LeaveField() {
    other_->setFocus();
    EXPECT_EVENTUALLY(!field_->hasFocus());
  }

  // The layout makes both fields children of this window, which deletes them with itself. The two
  // pointers therefore own nothing and need no clean-up.
  QWidget window_;
  TSpinEdit* field_ = nullptr;
  TSpinEdit* other_ = nullptr;
};

TEST_F(SpinEditInWindow, ValueAboveTheLimitTakesItWhenTheFocusLeaves) {
  Type(QStringLiteral("500001"));
  EXPECT_EQ(field_->text(), QStringLiteral("500001"));  // not while typing
  LeaveField();
  EXPECT_EQ(field_->text(), QStringLiteral("500000"));
}

// A short number has to survive while it is typed: 99 is also the beginning of 99000, and raising
// it to 10000 at once would make that value impossible to enter.
TEST_F(SpinEditInWindow, ValueBelowTheLimitTakesItWhenTheFocusLeaves) {
  Type(QStringLiteral("99"));
  LeaveField();
  EXPECT_EQ(field_->text(), QStringLiteral("10000"));
}

TEST_F(SpinEditInWindow, TextThatIsNoNumberShowsTheLowerLimitItReadsAsWhenTheFocusLeaves) {
  // Left as typed, "250.000" looked like a quarter of a million acres while
  // every run computed 10,000.
  field_->setText(QStringLiteral("250.000"));
  EXPECT_EQ(field_->Value(), 10000);
  LeaveField();
  EXPECT_EQ(field_->text(), QStringLiteral("10000"));
}

// Leaving rewrites the text only if it is no number or lies outside the limits. "+050000" parses
// to 50000, which is within them, so the plus sign and the leading zero stay.
TEST_F(SpinEditInWindow, AWholeNumberWrittenAnotherWayStaysAsTypedWhenTheFocusLeaves) {
  field_->setText(QStringLiteral("+050000"));
  LeaveField();
  EXPECT_EQ(field_->text(), QStringLiteral("+050000"));
  EXPECT_EQ(field_->Value(), 50000);
}

// The filter judges single characters, not the whole text, so signs get through in any place even
// where the result, as here, is no number.
TEST_F(SpinEditInWindow, TypingLetsThroughDigitsAndSigns) {
  Type(QStringLiteral("-+12"));
  EXPECT_EQ(field_->text(), QStringLiteral("-+12"));
}

// The three refused characters are the "a", the blank and the "b", each with its own beep. The
// counter runs on through the whole process, so tests compare it with a reading taken beforehand.
TEST_F(SpinEditInWindow, TypingRefusesOtherCharactersWithABeep) {
  const int beeps = platform::BeepCount();
  Type(QStringLiteral("1a2 b"));
  EXPECT_EQ(field_->text(), QStringLiteral("12"));
  EXPECT_EQ(platform::BeepCount(), beeps + 3);
}

TEST_F(SpinEditInWindow, EnterIsRefusedWithABeep) {
  const int beeps = platform::BeepCount();
  QTest::keyClick(field_, Qt::Key_Return);
  QTest::keyClick(field_, Qt::Key_Enter);
  EXPECT_EQ(platform::BeepCount(), beeps + 2);
  EXPECT_EQ(field_->text(), QStringLiteral("50000"));
}

TEST_F(SpinEditInWindow, EditingKeysWork) {
  const int beeps = platform::BeepCount();
  // Puts the cursor at the end without a selection. Backspace then turns 50000 into 5000, and Home
  // with Delete takes the 5 away, leaving 000. None of these keys may count as a refused
  // character.
  field_->end(false);
  QTest::keyClick(field_, Qt::Key_Backspace);
  QTest::keyClick(field_, Qt::Key_Home);
  QTest::keyClick(field_, Qt::Key_Delete);
  EXPECT_EQ(field_->text(), QStringLiteral("000"));
  EXPECT_EQ(platform::BeepCount(), beeps);
}

TEST_F(SpinEditInWindow, TypingTakesTheLocalesDecimalSeparatorOnly) {
  // The separator is held until it is refreshed, so the new source needs the call after it. With a
  // comma in force the point is dropped and "1,5.2" becomes "1,52", which is still no whole number
  // and reads as the lower limit.
  platform::SetDecimalSeparatorSource([] { return std::string(","); });
  platform::RefreshDecimalSeparator();
  Type(QStringLiteral("1,5.2"));
  EXPECT_EQ(field_->text(), QStringLiteral("1,52"));
  EXPECT_EQ(field_->Value(), 10000);
  // The source is shared by the whole process, so a comma left behind would change what later
  // tests can type. The checks above don't end the test when they fail, so this is still reached.
  platform::SetDecimalSeparatorSource({});
  platform::RefreshDecimalSeparator();
}

TEST_F(SpinEditInWindow, ArrowKeysStepByTheIncrement) {
  QTest::keyClick(field_, Qt::Key_Up);
  EXPECT_EQ(field_->Value(), 50001);
  // Applies from the next step on: 50001 less twice 100 is 49801.
  field_->SetIncrement(100);
  QTest::keyClick(field_, Qt::Key_Down);
  QTest::keyClick(field_, Qt::Key_Down);
  EXPECT_EQ(field_->Value(), 49801);
}

TEST_F(SpinEditInWindow, SpinButtonsStepTheValue) {
  QTest::mouseClick(field_->UpButton(), Qt::LeftButton);
  QTest::mouseClick(field_->UpButton(), Qt::LeftButton);
  QTest::mouseClick(field_->DownButton(), Qt::LeftButton);
  EXPECT_EQ(field_->Value(), 50001);
}

TEST_F(SpinEditInWindow, StepsStopAtTheLimits) {
  field_->SetValue(500000);
  QTest::keyClick(field_, Qt::Key_Up);
  EXPECT_EQ(field_->text(), QStringLiteral("500000"));
  field_->setText(QStringLiteral("700000"));  // typed, not yet limited
  // The step starts from the unlimited reading and the result is limited afterwards: 700000 less 1
  // is 699999, which becomes 500000. Limiting first would have given 499999.
  QTest::keyClick(field_, Qt::Key_Down);
  EXPECT_EQ(field_->text(), QStringLiteral("500000"));
  field_->setText(QStringLiteral("abc"));  // reads as 10000
  QTest::keyClick(field_, Qt::Key_Up);
  EXPECT_EQ(field_->text(), QStringLiteral("10001"));
}

// The buttons must still receive clicks in a read-only field, or there would be no beep to hear.
// Two keys and two clicks make the four.
TEST_F(SpinEditInWindow, ReadOnlyArrowsAndButtonsOnlyBeep) {
  field_->setReadOnly(true);
  const int beeps = platform::BeepCount();
  QTest::keyClick(field_, Qt::Key_Up);
  QTest::keyClick(field_, Qt::Key_Down);
  QTest::mouseClick(field_->UpButton(), Qt::LeftButton);
  QTest::mouseClick(field_->DownButton(), Qt::LeftButton);
  EXPECT_EQ(platform::BeepCount(), beeps + 4);
  EXPECT_EQ(field_->text(), QStringLiteral("50000"));
}

TEST_F(SpinEditInWindow, ReadOnlyRefusesTypingPastingAndCutting) {
  field_->setReadOnly(true);
  QTest::keyClicks(field_, QStringLiteral("123"));
  EXPECT_EQ(field_->text(), QStringLiteral("50000"));

  // Serves both halves: it is the text the paste must not bring in, and it must still be on the
  // clipboard after the refused cut, which would otherwise have replaced it with 50000.
  QApplication::clipboard()->setText(QStringLiteral("777"));
  field_->selectAll();
  QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field_->text(), QStringLiteral("50000"));
  field_->selectAll();
  QTest::keyClick(field_, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(field_->text(), QStringLiteral("50000"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("777"));
}

// The character filter covers key presses only. Pasted text goes in whole, and the fallback in
// Value() deals with it.
TEST_F(SpinEditInWindow, PastingLettersIsNotTyping) {
  QApplication::clipboard()->setText(QStringLiteral("abc"));
  field_->selectAll();
  QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field_->text(), QStringLiteral("abc"));
  EXPECT_EQ(field_->Value(), 10000);
}

// These fields have no limits set, so the only bound left is the number type itself. Adding 1 to
// 2147483647 in 32 bits would overflow; the step has to stay at the end of the range instead.
TEST(SpinEditSteps, StepPastTheThirtyTwoBitRangeStopsAtItsEnd) {
  TSpinEdit field;
  field.SetValue(2147483647);
  field.UpClick();
  EXPECT_EQ(field.text(), QStringLiteral("2147483647"));
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the negated literal
  // would have a wider type.
  field.SetValue(-2147483647 - 1);
  field.DownClick();
  EXPECT_EQ(field.text(), QStringLiteral("-2147483648"));
}

// The rules as the window's own fields show them.
TEST(WindowSpinEdits, LandFieldHoldingLettersReads10000) {
  TForm1 form;
  form.SpinEdit1->setText(QStringLiteral("padesát tisíc"));
  EXPECT_EQ(form.SpinEdit1->Value(), 10000);
}

TEST(WindowSpinEdits, HousesFieldTakesMinusFiveOnceItsSwitchIsTicked) {
  TForm1 form;
  form.BitBtn2->click();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // SpinEdit3 starts read-only and would refuse the keys below; ticking this box opens it for
  // typing.
  form.CheckBox6->click();
  form.SpinEdit3->selectAll();
  QTest::keyClicks(form.SpinEdit3, QStringLiteral("-5"));
  EXPECT_EQ(form.SpinEdit3->Value(), -5);
  form.SpinEdit3->SetValue(form.SpinEdit3->Value());  // no limits to apply
  EXPECT_EQ(form.SpinEdit3->text(), QStringLiteral("-5"));
}

TEST(WindowSpinEdits, GreyPresetArrowsBeepAndKeepTheValue) {
  TForm1 form;
  // Being read-only holds off the user, not the program: SetValue still works, and 12 is then the
  // value that the key and both buttons must leave alone.
  form.SpinEdit5->SetValue(12);
  const int beeps = platform::BeepCount();
  QTest::keyClick(form.SpinEdit5, Qt::Key_Up);
  form.SpinEdit5->UpButton()->click();
  form.SpinEdit5->DownButton()->click();
  EXPECT_EQ(platform::BeepCount(), beeps + 3);
  EXPECT_EQ(form.SpinEdit5->Value(), 12);
}

}  // namespace

namespace {

// The arrow of a spin button as drawn: the pixel furthest in lightness from
// the button's face, which is the colour of the corner inside the frame.
struct ArrowColours {
  QColor face;
  QColor arrow;
};

// Takes the face colour from the top middle, two pixels down, then compares each pixel at least
// two in from the edges with it, so the frame can't be mistaken for the arrow.
ArrowColours ArrowOf(QToolButton& button) {
  const QImage picture = button.grab().toImage();
  ArrowColours colours{picture.pixelColor(picture.width() / 2, 2), {}};
  // Starting from zero lets the first pixel compared set the arrow colour. On a button of one flat
  // colour the arrow then equals the face, and the contrast check fails as it should.
  double furthest = 0;
  for (int y = 2; y < picture.height() - 2; ++y) {
    for (int x = 2; x < picture.width() - 2; ++x) {
      const double ratio = testing_support::ContrastRatio(colours.face, picture.pixelColor(x, y));
      if (ratio > furthest) {
        furthest = ratio;
        colours.arrow = picture.pixelColor(x, y);
      }
    }
  }
  return colours;
}

TEST(WindowSpinEdits, ArrowsStandOutFromTheirButtonsAtLeast3To1) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.BitBtn2->click();  // the preset fields in view, greyed out
  // Editable and greyed fields are both measured, two buttons each, so ten arrows have to pass.
  // The colours in the message tell which pair fell short.
  for (TSpinEdit* field :
       {form.SpinEdit1, form.SpinEdit2, form.SpinEdit3, form.SpinEdit4, form.SpinEdit5}) {
    for (QToolButton* button : {field->UpButton(), field->DownButton()}) {
      const ArrowColours colours = ArrowOf(*button);
      EXPECT_GE(testing_support::ContrastRatio(colours.arrow, colours.face),
                testing_support::kGraphicsContrast)
          << colours.arrow.name().toStdString() << " on " << colours.face.name().toStdString();
    }
  }
}

}  // namespace
