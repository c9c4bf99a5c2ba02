// The lower panels' white text (the result panel's figures and sentences,
// the running text above the gauge, the notice) reads at 4.5:1 or more
// against the face it is drawn on, as text needs.

#include <gtest/gtest.h>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "contrast_ratio.h"
#include "plain_colours.h"
#include "platform/control_colours.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "polling.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

using testing_support::ContrastRatio;

// The face as drawn: a strip inside the bevel at the panel's left, where no
// text is written.
double LeastContrastWithTheFace(QWidget& panel, const QColor& text) {
  const QImage picture = panel.grab().toImage();
  double least = 21;
  for (int y = 3; y < picture.height() - 3; ++y) {
    for (int x = 2; x < 6; ++x) {
      least = std::min(least, ContrastRatio(text, picture.pixelColor(x, y)));
    }
  }
  return least;
}

struct PanelRow {
  const char* name;
  platform::TPanel* TForm1::*panel;
};

QUORVEL_PRINT_ROWS_BY_NAME(PanelRow)

class LowerPanelText : public testing::TestWithParam<PanelRow> {};

TEST_P(LowerPanelText, IsWhiteAndReadsAgainstTheFaceAtLeast4Point5To1) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  platform::TPanel& panel = *(form.*GetParam().panel);
  panel.show();
  panel.raise();
  const QColor text = platform::FontColor(&panel);
  EXPECT_EQ(text, testing_support::colours::kWhite);
  EXPECT_GE(ContrastRatio(text, panel.palette().color(QPalette::Window)),
            testing_support::kTextContrast);
  EXPECT_GE(LeastContrastWithTheFace(panel, text), testing_support::kTextContrast);
}

INSTANTIATE_TEST_SUITE_P(Panels, LowerPanelText,
                         testing::Values(PanelRow{"Results", &TForm1::Panel1},
                                         PanelRow{"Progress", &TForm1::Panel2},
                                         PanelRow{"Notice", &TForm1::Panel3}),
                         testing_support::NamedAfterRow());

// The labels take the panel's colours: a figure is written on the face, not
// on a lighter box of its own.
TEST(LowerPanelText, AFigureIsWrittenOnThePanelsFace) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.Panel1->show();
  const QImage label = form.Label2->grab().toImage();
  const QColor face = form.Panel1->palette().color(QPalette::Window);
  EXPECT_EQ(label.pixelColor(0, 0), face);
  EXPECT_EQ(label.pixelColor(label.width() - 1, label.height() - 1), face);
}

}  // namespace
