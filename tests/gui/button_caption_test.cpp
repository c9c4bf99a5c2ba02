// The window's three buttons keep the white captions of its font and are
// read at 4.5:1 or more against their face, as text needs.

#include <gtest/gtest.h>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include "contrast_ratio.h"
#include "plain_colours.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using testing_support::ContrastRatio;

// The face beside the caption: a strip inside the button's edge, left of
// the centred caption, where no text is written.
double LeastContrastWithTheFace(QPushButton& button, const QColor& caption) {
  const QImage picture = button.grab().toImage();
  double least = 21;
  for (int y = 3; y < picture.height() - 3; ++y) {
    for (int x = 3; x < 10; ++x) {
      least = std::min(least, ContrastRatio(caption, picture.pixelColor(x, y)));
    }
  }
  return least;
}

TEST(WindowButtonCaptions, AreWhiteAndReadAgainstTheFaceAtLeast4Point5To1) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.BitBtn2->click();
  form.SpinEdit1->setFocus();  // no button shows a focus frame
  ASSERT_EVENTUALLY(form.SpinEdit1->hasFocus());
  for (QPushButton* button : {form.BitBtn1, form.BitBtn2, form.BitBtn3}) {
    SCOPED_TRACE(button->text().toStdString());
    const QColor caption = button->palette().color(QPalette::ButtonText);
    EXPECT_EQ(caption, testing_support::colours::kWhite);
    EXPECT_GE(LeastContrastWithTheFace(*button, caption), testing_support::kTextContrast);
  }
}

}  // namespace
