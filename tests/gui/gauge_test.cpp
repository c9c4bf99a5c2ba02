// What the pie gauge draws at a whole percent, and when it redraws.

#include <gtest/gtest.h>
#include <QTest>

#include <ostream>
#include "plain_colours.h"
#include "row_names.h"

#include "platform/fonts.h"
#include "platform/gauge.h"
#include "platform/panel.h"
#include "platform/pie_gauge_picture.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using namespace testing_support::colours;

// Square and circle share one blue, so only the slice, the outline and the text stand out.
const platform::PieGaugeColours kWindowGauge{kBlue, kBlue, kWhite};
constexpr int kSide = 256;

// Paints straight into an image, so these tests need no widget or window.
QImage Picture(int percent) {
  return platform::PaintPieGauge(QSize(kSide, kSide), percent, kWindowGauge,
                                 platform::WindowFont(13));
}

// Points well away from the text in the centre and from the circle's edge.
const QPoint kCorner(3, 3);
// The four points lie about 78 pixels from the centre at (128, 128), inside the circle and clear
// of the text. Clockwise from twelve they stand at about 11, 39, 61 and 89 percent of the turn. A
// quarter therefore reaches only the first, and three quarters reach the third but not the fourth.
const QPoint kUpperRight(128 + 50, 128 - 60);
const QPoint kLowerRight(128 + 50, 128 + 60);
const QPoint kLowerLeft(128 - 50, 128 + 60);
const QPoint kUpperLeft(128 - 50, 128 - 60);
// The outline touches the picture's edge here, in the topmost row.
const QPoint kTopOfCircle(128, 0);

struct PixelRow {
  const char* name;
  int percent;
  QPoint where;
  QColor colour;
};

QUORVEL_PRINT_ROWS_BY_NAME(PixelRow)

const PixelRow kPixels[] = {
    {"ZeroCornerIsTheSquaresBlue", 0, kCorner, kBlue},
    {"ZeroUpperRightIsTheCirclesBlue", 0, kUpperRight, kBlue},
    {"ZeroUpperLeftIsTheCirclesBlue", 0, kUpperLeft, kBlue},
    {"ZeroOutlineIsWhite", 0, kTopOfCircle, kWhite},
    {"QuarterFillsTheUpperRight", 25, kUpperRight, kWhite},
    {"QuarterLeavesTheLowerRight", 25, kLowerRight, kBlue},
    {"QuarterLeavesTheLowerLeft", 25, kLowerLeft, kBlue},
    {"QuarterLeavesTheUpperLeft", 25, kUpperLeft, kBlue},
    {"QuarterLeavesTheCorner", 25, kCorner, kBlue},
    {"ThreeQuartersLeaveTheUpperLeft", 75, kUpperLeft, kBlue},
    {"ThreeQuartersFillTheLowerLeft", 75, kLowerLeft, kWhite},
    {"WholeFillsTheUpperLeft", 100, kUpperLeft, kWhite},
    {"WholeFillsTheLowerRight", 100, kLowerRight, kWhite},
    {"WholeLeavesTheCorner", 100, kCorner, kBlue},
};

class PieGaugePixels : public testing::TestWithParam<PixelRow> {};

// Each row paints a fresh picture and looks at one pixel of it, so a failure names the percent and
// the place.
TEST_P(PieGaugePixels, ShowTheDoneShareClockwiseFromTwelve) {
  const PixelRow& row = GetParam();
  EXPECT_EQ(Picture(row.percent).pixelColor(row.where), row.colour);
}

INSTANTIATE_TEST_SUITE_P(Samples, PieGaugePixels, testing::ValuesIn(kPixels),
                         testing_support::NamedAfterRow());

// The text's pixels are those whose colour is the inverse of the picture's
// colour at that place: yellow on blue, black on white.
struct TextPixels {
  // Yellow (255, 255, 0) is the inverse of blue (0, 0, 255), and black that of white.
  int yellow = 0;
  int black = 0;
  QRect bounds;
};

// Colours are compared exactly, so a blended pixel would not count. The bounds start as an empty
// rectangle, which the first text pixel replaces and later ones widen.
TextPixels FindText(const QImage& picture) {
  TextPixels text;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor colour = picture.pixelColor(x, y);
      if (colour == kYellow) ++text.yellow;
      if (colour == kBlack) ++text.black;
      if (colour == kYellow || colour == kBlack) text.bounds |= QRect(x, y, 1, 1);
    }
  }
  return text;
}

TEST(PieGaugeText, ReadsYellowOverBlue) {
  const TextPixels text = FindText(Picture(0));
  EXPECT_GT(text.yellow, 20);
  // Without a slice no text pixel lies on white, so none may turn black.
  EXPECT_EQ(text.black, 0);
}

TEST(PieGaugeText, ReadsBlackOverTheWhiteSlice) {
  const TextPixels text = FindText(Picture(100));
  EXPECT_GT(text.black, 20);
  EXPECT_EQ(text.yellow, 0);
}

TEST(PieGaugeText, StraddlesTheSliceInBothColours) {
  // At 50 the right half is white: the "5" stands on blue, the "%" on white.
  const TextPixels text = FindText(Picture(50));
  // Each half has fewer pixels than a whole text, hence the lower bound than in the tests above.
  EXPECT_GT(text.yellow, 10);
  EXPECT_GT(text.black, 10);
}

TEST(PieGaugeText, StandsInTheCentre) {
  // At 42 percent the slice covers only part of the text, so the bounds have to take in both
  // colours.
  const QRect bounds = FindText(Picture(42)).bounds;
  EXPECT_NEAR(bounds.center().x(), kSide / 2.0, 3);
  EXPECT_NEAR(bounds.center().y(), kSide / 2.0, 4);
  EXPECT_LT(bounds.width(), 60);  // "42%" in the 13-pixel window font
}

TEST(PieGaugeText, GrowsWithTheDigits) {
  // Compares "5%" with "100%". The first stands partly on blue and the second wholly on white, but
  // the bounds count both colours.
  EXPECT_LT(FindText(Picture(5)).bounds.width(), FindText(Picture(100)).bounds.width());
}

struct ProgressRow {
  const char* name;
  int set;
  int progress;
};

QUORVEL_PRINT_ROWS_BY_NAME(ProgressRow)

const ProgressRow kProgress[] = {
    {"WithinTheRange", 37, 37},
    {"AboveTheRangeTakesTheTop", 150, 100},
    {"BelowTheRangeTakesTheBottom", -5, 0},
};

class GaugeProgress : public testing::TestWithParam<ProgressRow> {};

// Out-of-range values are clamped and not refused: 150 reads back as 100, and -5 as 0.
TEST_P(GaugeProgress, ClampsToItsRange) {
  platform::TGauge gauge;
  gauge.SetProgress(GetParam().set);
  EXPECT_EQ(gauge.Progress(), GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(Values, GaugeProgress, testing::ValuesIn(kProgress),
                         testing_support::NamedAfterRow());

// Counts the paint events of the widget it is installed on, and returns false so that the widget
// still paints.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The sample points belong to a picture 256 pixels a side, so this also relies on the form's gauge
// being that size and being grabbed at one image pixel per widget pixel.
TEST(WindowGauge, DrawsTheQuarterOnTheProgressPanel) {
  TForm1 form;
  form.Panel2->show();
  form.Gauge1->SetProgress(25);
  const QImage shown = form.Gauge1->grab().toImage();
  EXPECT_EQ(shown.pixelColor(kUpperRight), kWhite);
  EXPECT_EQ(shown.pixelColor(kLowerLeft), kBlue);
  EXPECT_EQ(shown.pixelColor(kCorner), kBlue);
}

TEST(WindowGauge, RedrawsOnlyWhenTheWholePercentChanges) {
  platform::TGauge gauge;
  gauge.resize(64, 64);
  PaintCounter counter;
  gauge.installEventFilter(&counter);
  gauge.show();
  // A widget not yet exposed gets no paint events, so counting before this would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
  // Drops the paints caused by the showing itself.
  counter.paints = 0;
  gauge.SetProgress(100);
  EXPECT_EVENTUALLY(counter.paints > 0);
  // Whatever else the showing asked for is drawn before counting afresh.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();

  counter.paints = 0;
  gauge.SetProgress(100);
  gauge.SetProgress(250);  // clamps to the percent already shown
  // A redraw is only queued by an update, so the queue is emptied before counting. Otherwise zero
  // could merely mean that the paint had not arrived yet.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);

  // One percent less must paint again, which shows that the counter was still working while it
  // read zero.
  gauge.SetProgress(99);
  EXPECT_EVENTUALLY(counter.paints > 0);
}

}  // namespace
