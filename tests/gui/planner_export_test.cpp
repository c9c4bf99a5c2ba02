// Saving the growth planner's table and chart: the chart a picture of the
// size asked for with a line naming the plan's settings, the table the
// sweep's CSV, a file replaced whole, and each reason a file cannot be
// written told in Czech. What every save of the windows beside the main one
// does (the name suggested, a cancelled dialog, a failure):
// companion_save_test.cpp.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/planner/planner_chart.h"
#include "app/planner/planner_export.h"
#include "planner_fixture.h"
#include "platform/spin_edit.h"
#include "platform/system_colours.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;
using testing_support::RunPlan;
using testing_support::ScriptedSavePaths;

// The tests here run a short plan through a real main window, queue a path for the scripted save
// dialog, press a save button and then look at what is on disk, what the dialog was asked and
// which messages were shown. The path has to be queued before the press, since an empty queue
// answers with Cancel. ScriptedSavePaths and ScriptedDialogs serve only while they live, so they
// are made ahead of the form and outlast it.
TEST(PlannerExport, TheChartIsSavedAsAPngOfTheDocumentedSizeShowingThePowerLine) {
  QTemporaryDir folder;
  ScriptedSavePaths paths;
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 30000, 1000);
  const QString path = folder.filePath(QStringLiteral("plan.png"));
  paths.Answer(path);
  planner.SaveChartButton->click();
  EXPECT_EQ(paths.filters, std::vector<QString>{QStringLiteral("PNG (*.png)")});

  QImage picture;
  ASSERT_TRUE(picture.load(path, "PNG"));
  // The size is also written out as numbers, so that changing the constant alone fails the test.
  EXPECT_EQ(picture.size(), QSize(1000, 600));
  EXPECT_EQ(picture.size(), PlannerWindow::kPictureSize);
  // The window's blue behind, and the power drawn in yellow upon it.
  EXPECT_EQ(picture.pixelColor(2, 2), platform::clBlue());
  // One pixel of exactly this colour is enough. An exact match can be asked for because PNG is
  // lossless.
  bool yellowSeen = false;
  for (int y = 0; y < picture.height() && !yellowSeen; ++y) {
    for (int x = 0; x < picture.width() && !yellowSeen; ++x) {
      yellowSeen = picture.pixelColor(x, y) == platform::clYellow();
    }
  }
  EXPECT_TRUE(yellowSeen);
}

// The settings line of a main window with a race other than the first and
// a facility missing.
class PlannerSaveNames : public testing::Test {
 protected:
  void SetUp() override {
    AttachGrowthPlanner(form_);
    // The land lies outside the plan of 10000 to 12000 run below, so the 20000 expected in the
    // file names can only come from this setting. It also keeps the white mark of the player's
    // land off the chart, which the count of white pixels relies on.
    form_.SpinEdit1->SetValue(20000);
    form_.SpinEdit2->SetValue(120);
    form_.RadioButton8->setChecked(true);  // Obr
    form_.CheckBox3->setChecked(false);    // no Norák
    planner_ = &OpenPlanner(form_);
    RunPlan(*planner_, 10000, 12000, 1000);
  }
  TForm1 form_;
  // Set in SetUp from the reference OpenPlanner returns; the fixture does not delete it.
  PlannerWindow* planner_ = nullptr;
};

TEST_F(PlannerSaveNames, TheChartCarriesTheLineNamingThePlansSettings) {
  EXPECT_EQ(planner_->PlanSettingsLine(),
            "Rozloha gubu 20000 akrů , Dračí Doupata 120 , Rasa Obr , chybí Norák , Věda ne");
  // The line is written centred above the chart, where the chart alone
  // draws no white: its axes' labels stand at the sides.
  const auto whiteAboveTheMiddle = [](const QImage& picture) {
    // For the 1000 by 600 picture this looks at columns 250 to 749 of the top 40 rows, 20000
    // pixels in all, and each white one adds 1.
    int white = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = picture.width() / 4; x < picture.width() * 3 / 4; ++x) {
        white += picture.pixelColor(x, y) == platform::clWhite();
      }
    }
    return white;
  };
  const QString line = QString::fromStdString(planner_->PlanSettingsLine());
  EXPECT_GE(whiteAboveTheMiddle(planner_->Chart->Picture(PlannerWindow::kPictureSize, line)), 100);
  // The same chart without the line must count none, which shows that the white found above comes
  // from the text and not from the chart.
  EXPECT_EQ(whiteAboveTheMiddle(planner_->Chart->Picture(PlannerWindow::kPictureSize)), 0);
}

TEST(PlannerExport, APictureIsDrawnAtAnySizeAskedFor) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 12000, 1000);
  // One size is smaller and one larger than the 1000 by 600 of a saved picture, so a size fixed
  // inside Picture would fail.
  for (const QSize size : {QSize(640, 480), QSize(1600, 900)}) {
    const QImage picture = planner.Chart->Picture(size);
    EXPECT_EQ(picture.size(), size);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(PngBytes(picture), "PNG"));
    EXPECT_EQ(decoded.size(), size);
  }
}

TEST(PlannerExport, TheTableIsSavedWithTheSweepsHeaderAndOneLinePerRow) {
  QTemporaryDir folder;
  ScriptedSavePaths paths;
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 12000, 1000);
  paths.Answer(folder.filePath(QStringLiteral("plan.csv")));
  planner.SaveTableButton->click();
  EXPECT_EQ(paths.filters, std::vector<QString>{QStringLiteral("CSV (*.csv)")});
  const std::string saved = testing_support::FileBytes(folder.filePath(QStringLiteral("plan.csv")));
  // The expected text is built from the header and row functions, so a change in their format
  // passes unnoticed here; the literal check at the end pins the first columns.
  std::string expected = quorvel::CsvHeader();
  for (const quorvel::ResultRow& row : planner.Rows()) expected += quorvel::CsvRow(row);
  EXPECT_EQ(saved, expected);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // file begins with these columns.
  EXPECT_EQ(saved.rfind("acres,power,mages,", 0), 0u);
}

struct FailedSaveRow {
  const char* name;
  const char* path;  // within an empty folder that holds a folder "plans" and a file "notes"
  // The text expected between the brackets of the message, compared in full.
  const char* reason;
};

QUORVEL_PRINT_ROWS_BY_NAME(FailedSaveRow)

class PlannerFailedSave : public testing::TestWithParam<FailedSaveRow> {};

TEST_P(PlannerFailedSave, TellsWhyInCzech) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("plans")));
  QFile notes(folder.filePath(QStringLiteral("notes")));
  // Opening for writing creates the file, empty, which is all the case that uses it as a folder
  // needs.
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.close();
  ScriptedSavePaths paths;
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  // A range that starts and ends at 10000 gives a single row, enough to have a table to save.
  RunPlan(planner, 10000, 10000, 1000);
  paths.Answer(folder.filePath(QString::fromUtf8(GetParam().path)));
  planner.SaveTableButton->click();
  // Comparing the whole list also makes sure that the failure is told once and not repeated.
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<QString>{QStringLiteral("Tabulku se nepodařilo uložit . ( ") +
                                 QString::fromUtf8(GetParam().reason) + QStringLiteral(" )")});
  // Hidden entries are listed too, so that a leftover whose name starts with a dot would be seen.
  // The list comes sorted by name, hence notes before plans.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("notes"), QStringLiteral("plans")}));
}

INSTANTIATE_TEST_SUITE_P(Paths, PlannerFailedSave,
                         testing::Values(FailedSaveRow{"AMissingFolder", "missing/plan.csv",
                                                       "taková složka neexistuje"},
                                         FailedSaveRow{"AFolder", "plans", "tak se jmenuje složka"},
                                         FailedSaveRow{"AFileForAFolder", "notes/plan.csv",
                                                       "cesta vede přes soubor , ne přes složku"}),
                         testing_support::NamedAfterRow());

TEST(PlannerExport, ASaveOverAnOldFileReplacesItWhole) {
  QTemporaryDir folder;
  ScriptedSavePaths paths;
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  const QString path = folder.filePath(QStringLiteral("plan.csv"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // A save that wrote over the start without dropping the rest would leave a tail of x behind the
  // short table, and the comparison of bytes would fail.
  old.write(QByteArray(100000, 'x'));  // longer than the new table
  // Closed before the save, so that the old bytes are on disk and no open handle stands in the way
  // of replacing the file.
  old.close();
  RunPlan(planner, 10000, 10000, 1000);
  paths.Answer(path);
  planner.SaveTableButton->click();
  EXPECT_EQ(testing_support::FileBytes(path), PlanCsv(planner.Rows()).toStdString());
  // The folder must hold this one file, so neither a copy of the old table nor a second file from
  // the save may remain beside it.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.csv")});
}

}  // namespace
