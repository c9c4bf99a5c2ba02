// The saves of each window beside the main window, written once for all of
// them: under a suggested name that names the land and the race, through a
// dialog that asks in Czech for the file's kind, nothing written when the
// dialog is cancelled, and a file that cannot be written told in Czech and
// leaving nothing behind.

#include <gtest/gtest.h>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "companion_windows.h"
#include "platform/spin_edit.h"
#include "window_fixture.h"

namespace {

template <class Traits>
class CompanionSave : public testing_support::MainWindowWithCompanions {
 protected:
  // The window's short runs, run to their end.
  typename Traits::Window& RanToTheEnd() {
    auto& window = Traits::Open(this->form_);
    Traits::RunShort(window);
    EXPECT_TRUE(window.Runs().RanToTheEnd());
    return window;
  }

  // Presses every save button in turn.
  static void PressEverySave(typename Traits::Window& window) {
    for (const auto& save : Traits::Saves()) (window.*save.button)->click();
  }
};

TYPED_TEST_SUITE(CompanionSave, companion::WindowsRunning);

TYPED_TEST(CompanionSave, EverySaveSuggestsANameWithTheLandAndTheRace) {
  testing_support::ScriptedSavePaths paths;  // cancels every save
  this->form_.SpinEdit1->SetValue(20000);
  this->form_.RadioButton8->click();  // Obr
  auto& window = this->RanToTheEnd();
  this->PressEverySave(window);
  std::vector<std::string> expected;
  for (const auto& save : TypeParam::Saves()) {
    // Appended, not added up: g++ 12 takes a sum of a literal and a short
    // string for a copy out of bounds (-Warray-bounds).
    std::string name(TypeParam::kFileName);
    name.append("20000-obr").append(save.fileEnding);
    expected.push_back(name);
  }
  EXPECT_EQ(paths.suggestedNames, expected);
}

TYPED_TEST(CompanionSave, CancellingTheDialogWritesNothing) {
  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;  // no answer: Cancel
  testing_support::ScriptedDialogs dialogs;
  auto& window = this->RanToTheEnd();
  this->PressEverySave(window);
  std::vector<QString> captions;
  std::vector<QString> filters;
  for (const auto& save : TypeParam::Saves()) {
    captions.push_back(QString::fromUtf8(save.dialogCaption));
    filters.push_back(QString::fromUtf8(save.filter));
  }
  EXPECT_EQ(paths.captions, captions);
  EXPECT_EQ(paths.filters, filters);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TYPED_TEST(CompanionSave, AFileThatCannotBeWrittenIsToldInCzechAndLeavesNothing) {
  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;
  testing_support::ScriptedDialogs dialogs;
  auto& window = this->RanToTheEnd();
  std::vector<QString> told;
  for (const auto& save : TypeParam::Saves()) {
    paths.Answer(
        folder.filePath(QStringLiteral("missing/saved") + QString::fromUtf8(save.fileEnding)));
    told.push_back(QString::fromUtf8(save.failureWords) +
                   QStringLiteral(" . ( taková složka neexistuje )"));
  }
  this->PressEverySave(window);
  EXPECT_EQ(dialogs.MessageTexts(), told);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
