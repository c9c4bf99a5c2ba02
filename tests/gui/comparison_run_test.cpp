// A comparison in its window as the player runs one: the line under the bar
// names the settings compared, the race and the land are those of the main
// window when "Spočítat" is pressed, a land beyond the limits at the nearer
// limit. How its runs start, stop, fail and replace each other and how it
// saves, as the other windows beside the main one do:
// companion_run_test.cpp, companion_save_test.cpp.

#include <gtest/gtest.h>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "app/comparison/comparison_chart.h"
#include "comparison_fixture.h"
#include "platform/spin_edit.h"
#include "window_fixture.h"

namespace {

using quorvel::JobState;
using testing_support::CompareAll;
using testing_support::OpenComparison;

class ComparisonRun : public testing::Test {
 protected:
  void SetUp() override {
    AttachCompanionWindows(form_);
    form_.SpinEdit1->SetValue(10000);
    form_.SpinEdit2->SetValue(150);  // the window draws its lairs from the clock
    comparison_ = &OpenComparison(form_);
  }

  TForm1 form_;
  ComparisonWindow* comparison_ = nullptr;
};

TEST_F(ComparisonRun, TheLineUnderTheBarNamesTheSettingsComparedWithEveryRace) {
  CompareAll(*comparison_, quorvel::ComparisonKind::Races);
  EXPECT_EQ(comparison_->Runs().LastEnd(), JobState::Finished);
  EXPECT_EQ(comparison_->Rows().size(), 9u);
  EXPECT_EQ(comparison_->SettingsLine->text(),
            QStringLiteral("Srovnání : Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Gin , "
                           "Věda ne"));
}

TEST_F(ComparisonRun, TheRaceIsTakenWhenSpocitatIsPressed) {
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  EXPECT_EQ(comparison_->ComparedSettings()->Race, quorvel::Race::Gin);
  form_.RadioButton9->click();  // Efl
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  EXPECT_EQ(comparison_->ComparedSettings()->Race, quorvel::Race::Efl);
}

TEST_F(ComparisonRun, ALandBeyondTheLimitsIsComparedAtTheNearestLimit) {
  form_.SpinEdit1->setText("600000");
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  EXPECT_EQ(comparison_->ComparedSettings()->Acres, 500000);
  EXPECT_EQ(comparison_->Rows().at(0).Outcome.Acres, 500000);
}

}  // namespace
