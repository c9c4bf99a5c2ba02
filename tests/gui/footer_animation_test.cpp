// The makers' name in the footer changes colour at every tick, from the
// clock alone.

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <ostream>
#include "row_names.h"

#include "app/window/footer_colours.h"
#include "platform/control_colours.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using testing_support::ClockAt;

// A moment of the day and the colour the name must take at it. The noon rows lie 1 and 100
// milliseconds apart, yet each has its own colour.
struct TickRow {
  const char* name;
  std::uint32_t hour, minute, second, millisecond;
  QColor colour;
};

QUORVEL_PRINT_ROWS_BY_NAME(TickRow)

const TickRow kTicks[] = {
    {"MidnightBlends", 0, 0, 0, 0, QColor(9, 246, 228)},
    {"NoonBlends", 12, 0, 0, 0, QColor(110, 145, 50)},
    {"NoonAndAMillisecondBlends", 12, 0, 0, 1, QColor(66, 189, 94)},
    {"NoonAndATenthIsRed", 12, 0, 0, 100, QColor(255, 0, 0)},
    {"LastMillisecondIsWhite", 23, 59, 59, 999, QColor(255, 255, 255)},
};

class FooterTick : public testing::TestWithParam<TickRow> {};

// The handler is called directly under a set clock, so the result needs neither the event loop nor
// the real time.
TEST_P(FooterTick, ColoursTheMakersNameFromTheMoment) {
  const TickRow& row = GetParam();
  TForm1 form;
  ClockAt clock(row.hour, row.minute, row.second, row.millisecond);
  form.Timer1Timer(form.Timer1);
  EXPECT_EQ(platform::FontColor(form.Label43), row.colour);
}

INSTANTIATE_TEST_SUITE_P(WorkedTicks, FooterTick, testing::ValuesIn(kTicks),
                         testing_support::NamedAfterRow());

// Two draws and the colour they blend to. Red is a + 1, green is 255 less red, and blue is c plus
// red, with red and blue wrapping at 256. Draws 8 and 219 give 9, 246 and 228; draws 1 and 254
// give red 2 and blue 256, which wraps to 0.
struct BlendRow {
  const char* name;
  int a, c;
  QColor colour;
};

QUORVEL_PRINT_ROWS_BY_NAME(BlendRow)

const BlendRow kBlends[] = {
    {"WorkedMidnightDraws", 8, 219, QColor(9, 246, 228)},
    {"TopDrawWrapsRedToZero", 255, 0, QColor(0, 255, 0)},
    {"TopDrawWithTopSecond", 255, 254, QColor(0, 255, 254)},
    {"BlueWrapsPast255ToZero", 1, 254, QColor(2, 253, 0)},
    {"LowestDrawWithTopSecond", 0, 254, QColor(1, 254, 255)},
    {"LowestDraws", 0, 0, QColor(1, 254, 1)},
};

class FooterBlend : public testing::TestWithParam<BlendRow> {};

TEST_P(FooterBlend, RedAndGreenSumTo255AndBlueFollowsRed) {
  const BlendRow& row = GetParam();
  EXPECT_EQ(footer::BlendedColour(row.a, row.c), row.colour);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, FooterBlend, testing::ValuesIn(kBlends),
                         testing_support::NamedAfterRow());

// Pins the order as well as the colours, since a draw from 0 to 5 is used as the index.
TEST(FooterNamedColours, AreTheSixOfTheTableInOrder) {
  const std::vector<QColor> expected{QColor(0, 0, 255), QColor(255, 255, 0),
                                     QColor(255, 0, 0), QColor(128, 0, 128),
                                     QColor(0, 128, 0), QColor(255, 255, 255)};
  for (int draw = 0; draw < 6; ++draw) {
    EXPECT_EQ(footer::NamedColour(draw), expected[static_cast<std::size_t>(draw)]) << draw;
  }
}

// Counts palette changes sent to the watched widget. It shows whether a colour was set anew, which
// comparing colours before and after cannot.
class PaletteChanges : public QObject {
 public:
  int changes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) ++changes;
    // Returning false lets the label still handle the event.
    return false;
  }
};

TEST(FooterAnimation, SameMomentTwiceLeavesTheLabelAlone) {
  TForm1 form;
  ClockAt clock(12, 0, 0, 0);
  form.Timer1Timer(form.Timer1);
  PaletteChanges watch;
  // Installed after the first tick, so only the second tick's changes are counted.
  form.Label43->installEventFilter(&watch);
  form.Timer1Timer(form.Timer1);
  EXPECT_EQ(watch.changes, 0);
  EXPECT_EQ(platform::FontColor(form.Label43), QColor(110, 145, 50));

  // 43,200,100 milliseconds after midnight is 12:00:00.100, the red moment of the table.
  clock.Set(12u * 3600u * 1000u + 100u);  // red
  form.Timer1Timer(form.Timer1);
  // Checks that the counter does see a real change, so the zero above means something. One colour
  // change may send more than one event.
  EXPECT_GT(watch.changes, 0);
}

// The last millisecond of the day gives white, which the label already has, so even the very first
// tick must leave the palette alone.
TEST(FooterAnimation, WhiteBeforeTheFirstTickAndATickOfWhiteChangesNothing) {
  TForm1 form;
  EXPECT_EQ(platform::FontColor(form.Label43), QColor(255, 255, 255));
  PaletteChanges watch;
  form.Label43->installEventFilter(&watch);
  ClockAt clock(23, 59, 59, 999);
  form.Timer1Timer(form.Timer1);
  EXPECT_EQ(watch.changes, 0);
}

TEST(FooterAnimation, OtherFooterLabelsKeepTheWindowsWhite) {
  TForm1 form;
  ClockAt clock(12, 0, 0, 100);
  form.Timer1Timer(form.Timer1);
  EXPECT_EQ(platform::FontColor(form.Label19), QColor(255, 255, 255));
  EXPECT_EQ(platform::FontColor(form.Label44), QColor(255, 255, 255));
}

TEST(FooterAnimation, TheTimerDrivesItOnceTheEventLoopRuns) {
  // Set before the form exists, so no tick can see the real time, and destroyed after the form.
  ClockAt clock(12, 0, 0, 100);
  TForm1 form;
  form.show();
  EXPECT_EVENTUALLY_EQ(platform::FontColor(form.Label43), QColor(255, 0, 0));
}

TEST(FooterAnimation, KeepsChangingInTheExpandedLayoutWithTheGaugeShown) {
  ClockAt clock(12, 0, 0, 100);
  TForm1 form;
  form.BitBtn2Click(form.BitBtn2);
  form.Panel2->show();
  form.show();
  EXPECT_EVENTUALLY_EQ(platform::FontColor(form.Label43), QColor(255, 0, 0));
  // A second moment shows that the timer goes on ticking after its first colour.
  clock.Set(0);
  EXPECT_EVENTUALLY_EQ(platform::FontColor(form.Label43), QColor(9, 246, 228));
}

}  // namespace
