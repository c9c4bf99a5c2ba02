// What the controls of each window beside the main window let a player see,
// written once for all of them: a disabled button looks disabled, captions
// read dark on the grey face, and runs cancelled say so where their progress
// stood.

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "companion_windows.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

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

template <class Traits>
class CompanionLook : public testing_support::MainWindowWithCompanions {
 protected:
  void SetUp() override {
    MainWindowWithCompanions::SetUp();
    window_ = &Traits::Open(this->form_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    // No button has the focus, whose frame is black.
    Traits::FirstField(*window_)->setFocus();
  }

  void CancelLongRuns() {
    ASSERT_NO_FATAL_FAILURE(Traits::StartLong(*window_));
    window_->CancelButton->click();
    ASSERT_EVENTUALLY(!window_->Runs().UnderWay());
  }

  typename Traits::Window* window_ = nullptr;
};

TYPED_TEST_SUITE(CompanionLook, companion::Windows);

TYPED_TEST(CompanionLook, AButtonLooksDisabledOnlyWhileItIs) {
  QPushButton* cancel = this->window_->CancelButton;
  ASSERT_FALSE(cancel->isEnabled());
  EXPECT_GE(DarkestInside(cancel), kGreyCaption);
  ASSERT_NO_FATAL_FAILURE(TypeParam::StartLong(*this->window_));
  ASSERT_TRUE(cancel->isEnabled());
  EXPECT_LE(DarkestInside(cancel), kDarkCaption);
  cancel->click();
  ASSERT_EVENTUALLY(!this->window_->Runs().UnderWay());
  EXPECT_GE(DarkestInside(cancel), kGreyCaption);
}

TYPED_TEST(CompanionLook, TheSaveButtonsOfCancelledRunsLookDisabled) {
  ASSERT_NO_FATAL_FAILURE(this->CancelLongRuns());
  for (const auto& save : TypeParam::Saves()) {
    QPushButton* button = this->window_->*save.button;
    EXPECT_FALSE(button->isEnabled());
    EXPECT_GE(DarkestInside(button), kGreyCaption) << save.buttonCaption;
  }
}

TYPED_TEST(CompanionLook, CaptionsAndHeadingsReadDarkOnTheGreyFace) {
  auto& window = *this->window_;
  ASSERT_NO_FATAL_FAILURE(TypeParam::RunShort(window));
  std::vector<QWidget*> controls{window.ComputeButton, window.Table->horizontalHeader()};
  for (const auto& save : TypeParam::Saves()) controls.push_back(window.*save.button);
  for (QWidget* control : controls) {
    EXPECT_LE(DarkestInside(control), kDarkCaption) << control->metaObject()->className();
  }
}

TYPED_TEST(CompanionLook, CancelledRunsSaySoBesideTheirProgress) {
  auto& window = *this->window_;
  ASSERT_NO_FATAL_FAILURE(TypeParam::StartLong(window));
  ASSERT_EVENTUALLY(window.Progress->value() > 0);
  window.CancelButton->click();
  ASSERT_EVENTUALLY(!window.Runs().UnderWay());
  EXPECT_TRUE(window.Progress->text().startsWith(QStringLiteral("Zrušeno")))
      << window.Progress->text().toStdString();

  // The next runs start afresh and end with their percent alone.
  window.Runs().UseOptions({});
  ASSERT_NO_FATAL_FAILURE(TypeParam::RunShort(window));
  EXPECT_EQ(window.Progress->text(), QStringLiteral("100 %"));
}

}  // namespace
