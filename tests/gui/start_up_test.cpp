// The window as FormCreate leaves it: the compact layout, the lairs drawn
// from the clock, the first race's coefficients and the greyed presets.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <ostream>
#include "plain_colours.h"
#include "row_names.h"

#include "control_lookup.h"
#include "optimiser/race_coefficients.h"
#include "platform/control_colours.h"
#include "platform/gauge.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using testing_support::ClockAt;
using testing_support::ControlNamed;

using namespace testing_support::colours;

// A time of day and the number the window draws at that moment. The milliseconds count as well:
// noon gives 137, one millisecond later 140 and a tenth of a second later 151.
struct LairsRow {
  const char* name;
  std::uint32_t hour, minute, second, millisecond;
  std::int32_t lairs;
};

QUORVEL_PRINT_ROWS_BY_NAME(LairsRow)

const LairsRow kLairs[] = {
    {"Midnight", 0, 0, 0, 0, 100},
    {"Noon", 12, 0, 0, 0, 137},
    {"NoonAndAMillisecond", 12, 0, 0, 1, 140},
    {"NoonAndATenth", 12, 0, 0, 100, 151},
    {"LastMillisecondOfTheDay", 23, 59, 59, 999, 172},
    {"HalfPastSeven", 7, 30, 15, 250, 190},
};

class StartUpLairs : public testing::TestWithParam<LairsRow> {};

TEST_P(StartUpLairs, AreDrawnFromTheClockBetween100And199) {
  const LairsRow& row = GetParam();
  // Must stand before the form, which draws the number while it is being constructed. Declared
  // first, it is also destroyed last, so the set time holds for the form's whole life.
  ClockAt clock(row.hour, row.minute, row.second, row.millisecond);
  TForm1 form;
  EXPECT_EQ(form.SpinEdit2->Value(), row.lairs);
  EXPECT_EQ(form.SpinEdit2->text(), QString::number(row.lairs));
}

INSTANTIATE_TEST_SUITE_P(ByMoment, StartUpLairs, testing::ValuesIn(kLairs),
                         testing_support::NamedAfterRow());

// No ClockAt here, so the real time decides and only the range can be checked.
TEST(StartUp, LairsFromTheSystemClockLieFrom100To199) {
  TForm1 form;
  EXPECT_GE(form.SpinEdit2->Value(), 100);
  EXPECT_LE(form.SpinEdit2->Value(), 199);
}

TEST(StartUp, WindowIsCompactBlueAndWhiteAtItsPlace) {
  TForm1 form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Kvornová Optimalizace Magický Síly"));
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(form.ClientHeight(), 180);
  EXPECT_EQ(form.pos(), QPoint(205, 109));
  EXPECT_EQ(form.ClientArea()->palette().color(QPalette::Window), kBlue);
  EXPECT_EQ(platform::FontColor(form.ClientArea()), kWhite);
  // The size is given in pixels; Qt would return -1 here for a font sized in points.
  EXPECT_EQ(form.font().pixelSize(), 13);
  EXPECT_EQ(form.font().family(), QStringLiteral("Bookman Old Style"));
  EXPECT_FALSE(form.windowIcon().pixmap(32, 32).isNull());
  // The global pointer has to refer to the window just built once its constructor is done.
  EXPECT_EQ(Form1, &form);
}

TEST(StartUp, TextsThatNameAFontUseIt) {
  TForm1 form;
  EXPECT_EQ(form.Label11->font().pixelSize(), 21);
  EXPECT_TRUE(form.Label11->font().bold());
  for (const auto* note : {form.Label12, form.Label13, form.Label14, form.Label15, form.Label16,
                           form.Label41, form.Label42, form.Label49}) {
    EXPECT_EQ(note->font().pixelSize(), 11);
    EXPECT_FALSE(note->font().bold());
  }
  // The counter-check: a label and a button that name no font of their own keep the window's 13
  // pixels.
  EXPECT_EQ(form.Label17->font().pixelSize(), 13);
  EXPECT_EQ(form.BitBtn1->font(), form.font());
}

TEST(StartUp, TheFontFindsATypefaceOfTheBookmanDesign) {
  TForm1 form;
  // QFont::family() only repeats the name that was asked for, installed or not. QFontInfo tells
  // which typeface was really found, and either of these two will do.
  const QString family = QFontInfo(form.font()).family();
  EXPECT_TRUE(family == QStringLiteral("Bookman Old Style") ||
              family == QStringLiteral("TeX Gyre Bonum"))
      << family.toStdString();
}

TEST(StartUp, CoefficientsAreGinsWithEveryFacility) {
  TForm1 form;
  // The window works its figures out from its own switches, so this also ties the initial state of
  // the controls to the default Facilities value.
  EXPECT_EQ(form.RaceCoefficients(),
            quorvel::AdjustedRaceCoefficients(quorvel::Race::Gin, quorvel::Facilities{}));
  // An exact comparison, with no tolerance. The widened figure is not quite 1.2, so writing plain
  // 1.2 here would fail.
  EXPECT_EQ(form.RaceCoefficients().MagePowerFactor.Widen(),
            quorvel::Extended(1.20000000000072759576));
  EXPECT_EQ(form.RaceCoefficients().ScienceFactor.Widen(), quorvel::Extended(1.0));
  EXPECT_EQ(form.RaceCoefficients().PeoplePerAcreBonus.Widen(), quorvel::Extended(0.0));
  EXPECT_EQ(form.RaceCoefficients().PeoplePerHouseBonus.Widen(), quorvel::Extended(0.0));
}

// These states belong with the coefficients checked above: the first race button stands for Gin,
// and the four ticked boxes for the facilities. Changing one without the other would show figures
// that don't match the controls.
TEST(StartUp, SwitchesStartAsStored) {
  TForm1 form;
  EXPECT_TRUE(form.RadioButton1->isChecked());
  for (const QCheckBox* facility :
       {form.CheckBox2, form.CheckBox3, form.CheckBox4, form.CheckBox5}) {
    EXPECT_TRUE(facility->isChecked());
  }
  for (const QCheckBox* box : {form.CheckBox1, form.CheckBox6, form.CheckBox7}) {
    EXPECT_FALSE(box->isChecked());
  }
  EXPECT_EQ(form.Gauge1->Progress(), 0);
}

TEST(StartUp, PresetsAreGreyTextOnGreyAndReadOnly) {
  TForm1 form;
  for (const QWidget* group :
       {static_cast<QWidget*>(form.GroupBox2), static_cast<QWidget*>(form.GroupBox3)}) {
    EXPECT_EQ(platform::FontColor(group), kGrey);
  }
  for (const QWidget* label : {form.Label45, form.Label46, form.Label47}) {
    EXPECT_EQ(platform::FontColor(label), kGrey);
  }
  // Text and background share one grey, so the zero in the field can't be seen. Color() is the
  // field's own record and the palette is what Qt paints with, so both have to agree.
  for (const platform::TSpinEdit* field : {form.SpinEdit3, form.SpinEdit4, form.SpinEdit5}) {
    EXPECT_EQ(field->Color(), kGrey);
    EXPECT_EQ(field->palette().color(QPalette::Base), kGrey);
    EXPECT_EQ(field->palette().color(QPalette::Text), kGrey);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->Value(), 0);
  }
}

TEST(StartUp, LandAndLairFieldsAreEditableOnTheFieldColour) {
  TForm1 form;
  for (const platform::TSpinEdit* field : {form.SpinEdit1, form.SpinEdit2}) {
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_EQ(field->palette().color(QPalette::Base), kWhite);
  }
  EXPECT_EQ(form.SpinEdit1->MinValue(), 10000);
  EXPECT_EQ(form.SpinEdit1->MaxValue(), 500000);
  // Wider than the 100 to 199 drawn at start-up, so the limits never alter the drawn number, while
  // the user may go down to 0 or up to 1000.
  EXPECT_EQ(form.SpinEdit2->MinValue(), 0);
  EXPECT_EQ(form.SpinEdit2->MaxValue(), 1000);
  for (const platform::TSpinEdit* field :
       {form.SpinEdit1, form.SpinEdit2, form.SpinEdit3, form.SpinEdit4, form.SpinEdit5}) {
    EXPECT_EQ(field->Increment(), 1);
  }
}

TEST(StartUp, FooterAndPanelsTakeTheirColours) {
  TForm1 form;
  EXPECT_EQ(platform::FontColor(form.Label43), kWhite);
  EXPECT_EQ(form.Panel1->palette().color(QPalette::Window), QColor(64, 64, 64));
  EXPECT_EQ(platform::FontColor(form.Panel1), kWhite);
  EXPECT_EQ(platform::FontColor(form.GroupBox1), kWhite);
}

// Qt paints sibling widgets in the order of the children list, so where panels overlap the later
// one covers the earlier. Creating or raising them in another order would change what is seen.
TEST(StartUp, LaterPanelsLieInFrontOfEarlierOnes) {
  TForm1 form;
  const QObjectList& stack = form.ClientArea()->children();  // back to front
  EXPECT_LT(stack.indexOf(form.Panel1), stack.indexOf(form.Panel2));
  EXPECT_LT(stack.indexOf(form.Panel2), stack.indexOf(form.Panel3));
}

TEST(StartUp, TabGoesThroughTheControlsInTheirOrder) {
  TForm1 form;
  const std::vector<std::string> expected{
      "BitBtn1",      "SpinEdit1",    "SpinEdit2",    "CheckBox1",    "BitBtn3",
      "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
      "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9", "CheckBox2",
      "CheckBox3",    "CheckBox4",    "CheckBox5",    "BitBtn2",      "CheckBox6",
      "SpinEdit3",    "SpinEdit4",    "CheckBox7",    "SpinEdit5"};
  // Filled in the order of the expected names, so that a widget's position here is also the
  // position of its name.
  std::vector<QWidget*> controls;
  controls.reserve(expected.size());
  for (const std::string& name : expected) controls.push_back(ControlNamed(form, name));

  std::vector<std::string> chain;
  QWidget* next = form.BitBtn1;
  // The focus chain is a ring without an end, so the walk stops after 200 steps even if a control
  // is not in it. The chain also holds widgets that aren't tab stops, which is why all nine race
  // buttons are found, and widgets not in the list are passed over.
  for (std::size_t i = 0; i < 200 && chain.size() < expected.size();
       ++i, next = next->nextInFocusChain()) {
    const auto found = std::find(controls.begin(), controls.end(), next);
    if (found != controls.end()) chain.push_back(expected[found - controls.begin()]);
  }
  EXPECT_EQ(chain, expected);
}

TEST(StartUp, OnlyTheSelectedRaceIsATabStop) {
  TForm1 form;
  for (const QRadioButton* race :
       {form.RadioButton2, form.RadioButton3, form.RadioButton4, form.RadioButton5,
        form.RadioButton6, form.RadioButton7, form.RadioButton8, form.RadioButton9}) {
    // Without this flag Tab passes a button by, so the nine races take a single stop and the arrow
    // keys choose among them.
    EXPECT_FALSE(race->focusPolicy() & Qt::TabFocus);
  }
  EXPECT_TRUE(form.RadioButton1->focusPolicy() & Qt::TabFocus);

  // The stop has to follow the selection: the newly selected button gains the flag and the old one
  // loses it, or Tab would reach a race that isn't selected.
  form.RadioButton8->click();
  EXPECT_TRUE(form.RadioButton8->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(form.RadioButton1->focusPolicy() & Qt::TabFocus);
}

TEST(StartUp, ArrowKeysMoveTheRaceSelectionAndItsTabStop) {
  TForm1 form;
  // Expands the window first, since a radio button can take the focus only while it is visible.
  form.BitBtn2->click();
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.RadioButton1->setFocus();
  EXPECT_EVENTUALLY(form.RadioButton1->hasFocus());
  // In a group of radio buttons the arrow key also selects the button it moves to. The
  // coefficients must follow without a mouse click, which the last check shows by expecting those
  // of the second race.
  QTest::keyClick(form.RadioButton1, Qt::Key_Down);
  EXPECT_TRUE(form.RadioButton2->isChecked());
  EXPECT_TRUE(form.RadioButton2->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(form.RaceCoefficients(),
            quorvel::AdjustedRaceCoefficients(quorvel::Race::Broucek, quorvel::Facilities{}));
}

TEST(StartUp, FooterTimerRunsEveryTenthOfASecond) {
  TForm1 form;
  // QTimer counts in milliseconds. The timer already runs when the constructor returns, before the
  // window is shown.
  EXPECT_EQ(form.Timer1->interval(), 100);
  EXPECT_TRUE(form.Timer1->isActive());
}

TEST(WindowScrolling, ScrollBarsAppearWhenTheWindowIsSmallerThanItsControls) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_FALSE(form.horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form.verticalScrollBar()->isVisible());

  // Too small both ways for the 492 by 178 that the controls need, so both bars must come.
  form.resize(300, 120);
  EXPECT_EVENTUALLY(form.horizontalScrollBar()->isVisible());
  EXPECT_EVENTUALLY(form.verticalScrollBar()->isVisible());
  // The visible controls reach to the lair field's right edge and the
  // footer's bottom.
  EXPECT_EQ(form.ClientArea()->minimumSize(), QSize(492, 178));

  // The start-up size leaves 8 pixels of width and 2 of height to spare, so both bars must go
  // again.
  form.resize(500, 180);
  EXPECT_EVENTUALLY(!form.horizontalScrollBar()->isVisible());
  EXPECT_EVENTUALLY(!form.verticalScrollBar()->isVisible());
}

TEST(WindowScrolling, RangeGrowsWithTheExpandedLayout) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Expanding has to raise the client area's minimum size, because the scroll range follows from
  // it. Had it stayed at the compact 492 by 178, the controls further right and below could not be
  // scrolled to.
  form.BitBtn2->click();
  // Panel3, the right-hand column and the footer at the bottom are in view.
  EXPECT_EVENTUALLY(form.ClientArea()->minimumSize().width() >= 669);
  EXPECT_GE(form.ClientArea()->minimumSize().height(), 481);
  // Less than the expanded 669 by 481 in both directions. A height of 300 would have held the
  // compact layout, so the vertical bar shows that the range really grew.
  form.resize(400, 300);
  EXPECT_EVENTUALLY(form.horizontalScrollBar()->isVisible());
  EXPECT_EVENTUALLY(form.verticalScrollBar()->isVisible());
}

}  // namespace
