// What the planner's controls let a player see: a disabled button looks
// disabled, captions read dark on the grey face, and a cancelled plan says
// so where its progress stood.

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "planner_fixture.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;

int Luma(const QColor& colour) {
  return (colour.red() * 299 + colour.green() * 587 + colour.blue() * 114) / 1000;
}

// The darkest pixel inside a control's edge: its caption's, on a button.
int DarkestInside(QWidget* control) {
  const QImage picture = control->grab().toImage();
  int darkest = 255;
  for (int y = 4; y < picture.height() - 4; ++y) {
    for (int x = 4; x < picture.width() - 4; ++x) {
      darkest = std::min(darkest, Luma(picture.pixelColor(x, y)));
    }
  }
  return darkest;
}

// Black on the button face, and grey once disabled: far enough apart to tell.
constexpr int kDarkCaption = 60;
constexpr int kGreyCaption = 100;

class PlannerLook : public testing::Test {
 protected:
  void SetUp() override {
    AttachGrowthPlanner(form_);
    planner_ = &OpenPlanner(form_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(planner_));
    // No button has the focus, whose frame is black.
    planner_->FromEdit->setFocus();
  }

  void StartLongPlan() {
    testing_support::TypeRange(*planner_, "10000", "500000", "1");
    planner_->ComputeButton->click();
    ASSERT_TRUE(planner_->PlanUnderWay());
  }

  TForm1 form_;
  PlannerWindow* planner_ = nullptr;
};

TEST_F(PlannerLook, AButtonLooksDisabledOnlyWhileItIs) {
  ASSERT_FALSE(planner_->CancelButton->isEnabled());
  EXPECT_GE(DarkestInside(planner_->CancelButton), kGreyCaption);
  ASSERT_NO_FATAL_FAILURE(StartLongPlan());
  ASSERT_TRUE(planner_->CancelButton->isEnabled());
  EXPECT_LE(DarkestInside(planner_->CancelButton), kDarkCaption);
  planner_->CancelButton->click();
  ASSERT_EVENTUALLY(!planner_->PlanUnderWay());
  EXPECT_GE(DarkestInside(planner_->CancelButton), kGreyCaption);
}

TEST_F(PlannerLook, TheSaveButtonsOfACancelledPlanLookDisabled) {
  ASSERT_NO_FATAL_FAILURE(StartLongPlan());
  planner_->CancelButton->click();
  ASSERT_EVENTUALLY(!planner_->PlanUnderWay());
  for (QPushButton* button : {planner_->SaveTableButton, planner_->SaveChartButton}) {
    EXPECT_FALSE(button->isEnabled());
    EXPECT_GE(DarkestInside(button), kGreyCaption) << button->text().toStdString();
  }
}

TEST_F(PlannerLook, CaptionsAndHeadingsReadDarkOnTheGreyFace) {
  testing_support::RunPlan(*planner_, 10000, 11000, 1000);
  for (QWidget* control : {static_cast<QWidget*>(planner_->ComputeButton),
                           static_cast<QWidget*>(planner_->SaveTableButton),
                           static_cast<QWidget*>(planner_->SaveChartButton),
                           static_cast<QWidget*>(planner_->Table->horizontalHeader())}) {
    EXPECT_LE(DarkestInside(control), kDarkCaption) << control->metaObject()->className();
  }
}

TEST_F(PlannerLook, ACancelledPlanSaysSoBesideItsProgress) {
  ASSERT_NO_FATAL_FAILURE(StartLongPlan());
  ASSERT_EVENTUALLY(planner_->Progress->value() > 0);
  planner_->CancelButton->click();
  ASSERT_EVENTUALLY(!planner_->PlanUnderWay());
  EXPECT_TRUE(planner_->Progress->text().startsWith(QStringLiteral("Zrušeno")))
      << planner_->Progress->text().toStdString();

  // The next plan starts afresh and ends with its percent alone.
  testing_support::RunPlan(*planner_, 10000, 11000, 1000);
  EXPECT_EQ(planner_->Progress->text(), QStringLiteral("100 %"));
}

}  // namespace
