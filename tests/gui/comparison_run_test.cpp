// A comparison in its window as the player runs one: its progress up to the
// number of variants, "Zrušit" and closing stop it without leaving a thread,
// a new "Spočítat" replaces one under way and takes the main window's
// settings as they are then, a failed run is told, and the table is saved
// under a name naming the land and the race, or not saved, with the reason
// in Czech.

#include <gtest/gtest.h>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <stdexcept>

#include "app/comparison/comparison_chart.h"
#include "comparison_fixture.h"
#include "planner_fixture.h"
#include "platform/spin_edit.h"
#include "window_fixture.h"

namespace {

using quorvel::JobState;
using testing_support::CompareAll;
using testing_support::ComparisonThreadsRunning;
using testing_support::OpenComparison;

// Starts a comparison of every variant with runs of a tenth of a second
// each, and waits for its first row.
void StartSlowComparison(ComparisonWindow& comparison) {
  comparison.UseComparisonOptions(testing_support::LiteralComparisonRuns());
  comparison.ChooseKind(quorvel::ComparisonKind::All);
  comparison.ComputeButton->click();
  ASSERT_TRUE(comparison.ComparisonUnderWay());
  ASSERT_EVENTUALLY(!comparison.Rows().empty());
}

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

TEST_F(ComparisonRun, ItsProgressGoesUpToTheNumberOfVariants) {
  CompareAll(*comparison_, quorvel::ComparisonKind::Races);
  EXPECT_EQ(comparison_->LastComparisonEnd(), JobState::Finished);
  EXPECT_EQ(comparison_->Rows().size(), 9u);
  EXPECT_EQ(comparison_->Progress->maximum(), 9);
  EXPECT_EQ(comparison_->Progress->value(), 9);
  EXPECT_EQ(comparison_->Progress->text(), QStringLiteral("100 %"));
  EXPECT_TRUE(comparison_->SaveTableButton->isEnabled());
  EXPECT_FALSE(comparison_->CancelButton->isEnabled());
  EXPECT_EQ(comparison_->SettingsLine->text(),
            QStringLiteral("Srovnání : Rozloha gubu 10000 akrů , Dračí Doupata 150 , Rasa Gin , "
                           "Věda ne"));
}

TEST_F(ComparisonRun, CancelStopsTheRunsLeavesNoThreadAndOffersNothingToSave) {
  testing_support::ScriptedSavePaths paths;
  QTemporaryDir folder;
  ASSERT_NO_FATAL_FAILURE(StartSlowComparison(*comparison_));
  EXPECT_GE(ComparisonThreadsRunning(), 2);  // the comparison's own and at least one worker
  EXPECT_TRUE(comparison_->CancelButton->isEnabled());
  EXPECT_FALSE(comparison_->SaveTableButton->isEnabled());

  comparison_->CancelButton->click();
  ASSERT_EVENTUALLY(!comparison_->ComparisonUnderWay());
  EXPECT_EQ(comparison_->LastComparisonEnd(), JobState::Cancelled);
  EXPECT_LT(comparison_->Rows().size(), 14u);
  EXPECT_EQ(ComparisonThreadsRunning(), 0);
  EXPECT_TRUE(comparison_->Progress->text().startsWith(QStringLiteral("Zrušeno")))
      << comparison_->Progress->text().toStdString();
  EXPECT_FALSE(comparison_->CancelButton->isEnabled());
  EXPECT_FALSE(comparison_->SaveTableButton->isEnabled());

  // Even asked directly, a comparison cut short is not saved: no dialog, no
  // file.
  paths.Answer(folder.filePath(QStringLiteral("srovnani.csv")));
  comparison_->SaveTable();
  EXPECT_TRUE(paths.captions.empty());
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ComparisonRun, ClosingTheComparisonStopsItsRunsAtOnce) {
  ASSERT_NO_FATAL_FAILURE(StartSlowComparison(*comparison_));
  comparison_->close();
  EXPECT_FALSE(comparison_->ComparisonUnderWay());
  EXPECT_EQ(comparison_->LastComparisonEnd(), JobState::Cancelled);
  EXPECT_EQ(ComparisonThreadsRunning(), 0);
}

TEST_F(ComparisonRun, ClosingTheMainWindowStopsItsRuns) {
  form_.show();
  ASSERT_NO_FATAL_FAILURE(StartSlowComparison(*comparison_));
  form_.close();
  EXPECT_FALSE(comparison_->isVisible());
  EXPECT_FALSE(comparison_->ComparisonUnderWay());
  EXPECT_EQ(comparison_->LastComparisonEnd(), JobState::Cancelled);
  EXPECT_EQ(ComparisonThreadsRunning(), 0);
}

TEST_F(ComparisonRun, ANewComparisonReplacesTheOneUnderWay) {
  ASSERT_NO_FATAL_FAILURE(StartSlowComparison(*comparison_));
  comparison_->UseComparisonOptions({});
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  EXPECT_EQ(comparison_->LastComparisonEnd(), JobState::Finished);
  ASSERT_EQ(comparison_->Rows().size(), 2u);
  EXPECT_EQ(comparison_->Chart->Labels().size(), 2);
  EXPECT_EQ(ComparisonThreadsRunning(), 0);
}

TEST_F(ComparisonRun, TheSettingsAreTakenWhenSpocitatIsPressed) {
  form_.SpinEdit2->setText("0");
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  EXPECT_EQ(comparison_->Rows().at(0).Outcome.Result.BestFixedBuildings, 0);
  form_.SpinEdit2->setText("300");
  form_.RadioButton9->click();  // Efl
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  EXPECT_EQ(comparison_->Rows().at(0).Outcome.Result.BestFixedBuildings, 300);
  EXPECT_EQ(comparison_->ComparedSettings()->Race, quorvel::Race::Efl);
}

TEST_F(ComparisonRun, ALandBeyondTheLimitsIsComparedAtTheNearestLimit) {
  form_.SpinEdit1->setText("600000");
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  EXPECT_EQ(comparison_->ComparedSettings()->Acres, 500000);
  EXPECT_EQ(comparison_->Rows().at(0).Outcome.Acres, 500000);
}

TEST_F(ComparisonRun, AFailedRunIsToldAndNothingIsOfferedToSave) {
  testing_support::ScriptedDialogs dialogs;
  quorvel::ComparisonOptions options;
  options.Run = [](const quorvel::OptimiserSettings& settings) {
    if (settings.ScienceMode == quorvel::ResearchMode::ProducePoints) {
      throw std::runtime_error("no memory left");
    }
    return quorvel::RunOptimiser(settings);
  };
  comparison_->UseComparisonOptions(options);
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  EXPECT_EQ(comparison_->LastComparisonEnd(), JobState::Failed);
  EXPECT_FALSE(comparison_->SaveTableButton->isEnabled());
  EXPECT_TRUE(comparison_->Progress->text().startsWith(QStringLiteral("Nepovedlo se")));
  EXPECT_EVENTUALLY_EQ(dialogs.MessageTexts(),
                       std::vector<QString>{QStringLiteral(
                           "Výpočet se nepovedl , zkus to znova . ( no memory left )")});
}

TEST_F(ComparisonRun, TheSaveSuggestsANameWithTheLandAndTheRace) {
  testing_support::ScriptedSavePaths paths;  // cancels
  form_.SpinEdit1->SetValue(20000);
  form_.RadioButton8->click();  // Obr
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  comparison_->SaveTableButton->click();
  EXPECT_EQ(paths.suggestedNames, std::vector<std::string>{"srovnani-20000-obr.csv"});
}

TEST_F(ComparisonRun, CancellingTheDialogWritesNothing) {
  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;  // no answer: Cancel
  testing_support::ScriptedDialogs dialogs;
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  comparison_->SaveTableButton->click();
  EXPECT_EQ(paths.captions.size(), 1u);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ComparisonRun, AFileThatCannotBeWrittenIsToldInCzechAndLeavesNothing) {
  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;
  testing_support::ScriptedDialogs dialogs;
  CompareAll(*comparison_, quorvel::ComparisonKind::Research);
  paths.Answer(folder.filePath(QStringLiteral("missing/srovnani.csv")));
  comparison_->SaveTableButton->click();
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<QString>{
                QStringLiteral("Tabulku se nepodařilo uložit . ( taková složka neexistuje )")});
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
