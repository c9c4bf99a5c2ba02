// The focus mark of the controls that show it by a frame: the check boxes
// and radio buttons on the window's blue and on the result panel, and the
// focused cell of the planner's table. The mark's pixels change by at least
// 3:1 from what they show without the focus, the contrast a mark needs to be
// seen, and the mark goes round the caption or the cell.

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "contrast_ratio.h"
#include "planner_fixture.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using testing_support::ContrastRatio;

struct MarkOfTheFocus {
  int pixels = 0;  // changed by 3:1 or more
  QRect extent;    // where they lie
};

MarkOfTheFocus ChangedByTheFocus(const QImage& focused, const QImage& unfocused) {
  MarkOfTheFocus mark;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      if (ContrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) <
          testing_support::kGraphicsContrast) {
        continue;
      }
      ++mark.pixels;
      mark.extent |= QRect(x, y, 1, 1);
    }
  }
  return mark;
}

QImage Picture(QWidget* control) {
  return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void GiveFocus(QWidget* control) {
  control->setFocus(Qt::TabFocusReason);
  ASSERT_EVENTUALLY(control->hasFocus());
}

// The expanded window with a result in view, so that the war check box on
// the result panel is there too.
class FocusMarkOnTheWindow : public testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    form_.BitBtn2->click();
    form_.SpinEdit1->SetValue(10000);
    form_.BitBtn1->click();
    ASSERT_EVENTUALLY(!form_.Panel1->isHidden());
    ASSERT_EVENTUALLY(form_.RunsUnderWay() == 0);
  }
  TForm1 form_;
};

TEST_F(FocusMarkOnTheWindow, EveryCheckBoxAndRadioButtonShowsItAt3To1RoundItsCaption) {
  const std::vector<QAbstractButton*> boxes{form_.RadioButton1, form_.CheckBox2, form_.CheckBox3,
                                            form_.CheckBox4,    form_.CheckBox5, form_.CheckBox6,
                                            form_.CheckBox7,    form_.CheckBox1};
  for (QAbstractButton* box : boxes) {
    SCOPED_TRACE(box->text().toStdString());
    ASSERT_NO_FATAL_FAILURE(GiveFocus(form_.BitBtn1));
    const QImage unfocused = Picture(box);
    ASSERT_NO_FATAL_FAILURE(GiveFocus(box));
    const MarkOfTheFocus mark = ChangedByTheFocus(Picture(box), unfocused);
    // At least one pixel in two of a frame round the caption.
    EXPECT_GE(mark.pixels, box->fontMetrics().horizontalAdvance(box->text()) + box->height());
    EXPECT_GE(mark.extent.height(), box->fontMetrics().height())
        << "the mark does not go round the caption";
  }
}

class FocusMarkInThePlanner : public testing::Test {
 protected:
  void SetUp() override {
    AttachGrowthPlanner(form_);
    planner_ = &testing_support::OpenPlanner(form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(planner_));
    testing_support::RunPlan(*planner_, 10000, 12000, 1000);
  }
  TForm1 form_;
  PlannerWindow* planner_ = nullptr;
};

TEST_F(FocusMarkInThePlanner, TheTablesFocusedCellShowsItAt3To1RoundTheCell) {
  QTableView& table = *planner_->Table;
  ASSERT_NO_FATAL_FAILURE(GiveFocus(planner_->FromEdit));
  const QImage unfocused = Picture(table.viewport());
  ASSERT_NO_FATAL_FAILURE(GiveFocus(&table));
  const QModelIndex cell = table.currentIndex();
  ASSERT_TRUE(cell.isValid()) << "the table took the focus without a current cell";
  const MarkOfTheFocus mark = ChangedByTheFocus(Picture(table.viewport()), unfocused);
  const QRect place = table.visualRect(cell);
  EXPECT_GE(mark.pixels, place.width() + place.height());
  EXPECT_TRUE(mark.extent.adjusted(-2, -2, 2, 2).contains(place.adjusted(2, 2, -2, -2)))
      << "the mark does not go round the cell";
}

}  // namespace
