// The planner's figures under the player's locale: the table and "Co
// postavit" group digits and write the ratio (and the share of the best,
// with the gub's own buildings) as the locale does, as the main window
// writes its ratio; the saved table keeps the machine form, byte for byte
// the command line's.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

#include <QCategoryAxis>

#include "app/planner/build_next_panel.h"
#include "app/planner/build_plan_table.h"
#include "app/planner/planner_chart.h"
#include "app/planner/planner_table.h"
#include "chart_texts.h"
#include "formats/build_plan_rows.h"
#include "locale_environment.h"
#include "planner_fixture.h"
#include "session_locale.h"
#include "vocabulary/result_figures.h"
#include "window_fixture.h"

namespace {

using quorvel::testing_support::CzechLocaleMissing;
using quorvel::testing_support::LocaleVariables;
using testing_support::OpenPlanner;

// A narrow no-break space, with which Czech groups thousands.
const QString kGroup = QString(QChar(0x202F));

// form_ is built with the fixture, before a test body can switch the locale; the planner opens
// later, so the tests call SwitchTo before PlanAt or OpenPlanner.
class PlannerUnderLocale : public quorvel::testing_support::SessionLocaleTest {
 protected:
  // A plan of one size at the land, with 150 lairs and what to build to
  // grow to 60,000 acres.
  PlannerWindow& PlanAt(std::int32_t acres) {
    AttachGrowthPlanner(form_);
    form_.SpinEdit1->SetValue(50000);
    form_.SpinEdit2->SetValue(150);
    PlannerWindow& planner = OpenPlanner(form_);
    planner.BuildNext->TargetEdit->setText(QStringLiteral("60000"));
    // From and to are the same, so the plan holds one row, which the tests read as Rows().at(0)
    // and Cell reads as the table's row 0.
    testing_support::RunPlan(planner, acres, acres, 1000);
    return planner;
  }

  // Finds the column by its title, so the columns may change their order without harm, and returns
  // the text of the first row. A key with no column fails the test and gives an empty text.
  static QString Cell(PlannerWindow& planner, const char* key) {
    const PlanTableModel& table = *planner.TableModel;
    for (int column = 0; column < table.columnCount(); ++column) {
      if (table.headerData(column, Qt::Horizontal).toString() == ColumnTitle(key)) {
        return table.data(table.index(0, column)).toString();
      }
    }
    ADD_FAILURE() << "no column " << key;
    return {};
  }

  TForm1 form_;
};

TEST_F(PlannerUnderLocale, CzechGroupsDigitsAndWritesTheRatioWithAComma) {
  // An empty text means that the locale is there; any other ends the test here and is shown in its
  // failure.
  ASSERT_EQ(CzechLocaleMissing(), "");
  SwitchTo(quorvel::testing_support::kCzechLocale);
  PlannerWindow& planner = PlanAt(500000);
  const quorvel::ResultRow& row = planner.Rows().at(0);
  // Two group marks need at least seven digits: 1000000 is written with two, 999999 with one. The
  // count of marks below rests on this.
  ASSERT_GE(row.Power, 1000000);

  EXPECT_EQ(Cell(planner, "acres"), QStringLiteral("500") + kGroup + QStringLiteral("000"));
  const QString power = Cell(planner, "power");
  // The digits are compared with the marks taken out and the marks are counted apart, so the test
  // needs no fixed power.
  EXPECT_EQ(QString(power).remove(kGroup), QString::number(row.Power));
  EXPECT_EQ(power.count(kGroup), 2) << power.toStdString();
  EXPECT_EQ(Cell(planner, "ratio").toStdString(), quorvel::RatioText(row.Power, row.Acres, ","));
  // The line above would also pass if both texts lacked a decimal part; this one makes sure that
  // the comma is there.
  EXPECT_TRUE(Cell(planner, "ratio").contains(u',')) << Cell(planner, "ratio").toStdString();

  // This is the main window's land of 50000, not the planned size of 500000.
  EXPECT_EQ(planner.BuildNext->CurrentLand->text(),
            QStringLiteral("50") + kGroup + QStringLiteral("000"));
  // The same settings give +2622 in CUtf8WritesPlainDigitsAndAFullStop; only the group mark
  // differs.
  EXPECT_EQ(planner.BuildNext->Differences[0]->text(),
            QStringLiteral("+2") + kGroup + QStringLiteral("622"));
  EXPECT_EQ(planner.BuildNext->Differences.back()->text(),
            QStringLiteral("+376") + kGroup + QStringLiteral("708"));
}

// With the gub's own buildings: the share with the locale's decimal comma,
// what keeping costs and the build plan's cells in its digit groups, and
// the saved build plan in the command line's form.
TEST_F(PlannerUnderLocale, CzechWritesTheShareWithACommaAndTheBuildPlanInDigitGroups) {
  ASSERT_EQ(CzechLocaleMissing(), "");
  SwitchTo(quorvel::testing_support::kCzechLocale);
  // PlanAt does not fit here: it runs its plan at once, while the buildings have to be typed
  // before the plan starts, and it plans one size, not a range.
  AttachGrowthPlanner(form_);
  form_.SpinEdit1->SetValue(50000);
  form_.SpinEdit2->SetValue(150);
  PlannerWindow& planner = OpenPlanner(form_);
  planner.BuildNext->TargetEdit->setText(QStringLiteral("60000"));
  testing_support::TypeOwnBuildings(planner, "10000", "12000", "100");
  testing_support::RunPlan(planner, 50000, 52000, 1000);
  // The checks below read the build plan's model and the file saved from it. Without own buildings
  // the same button saves the sweep's table, as CzechSavesTheTableInTheCommandLinesForm shows.
  ASSERT_TRUE(planner.ShowsBuildPlan());

  EXPECT_EQ(planner.BuildNext->Share->text(),
            QStringLiteral("Tvůj gub má 98,4 % síly nejlepšího mixu ."));
  EXPECT_EQ(
      planner.BuildNext->KeepingCost->text(),
      QStringLiteral("Zachovat všechny budovy stojí sílu 8") + kGroup + QStringLiteral("207 ."));
  const BuildPlanTableModel& table = *planner.BuildPlanModel;
  const QString power = table.data(table.index(1, 1)).toString();
  EXPECT_EQ(QString(power).remove(kGroup),
            QString::number(planner.BuildPlanRows().at(1).Mix.Power));
  EXPECT_EQ(power.count(kGroup), 2) << power.toStdString();

  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;
  paths.Answer(folder.filePath(QStringLiteral("plan.csv")));
  planner.SaveTableButton->click();
  const std::string saved = testing_support::FileBytes(folder.filePath(QStringLiteral("plan.csv")));
  EXPECT_EQ(saved, quorvel::BuildPlanCsv(planner.BuildPlanRows()));
  // The check above has BuildPlanCsv on its expected side and would miss a group mark written by
  // that function itself.
  EXPECT_EQ(saved.find("\u202F"), std::string::npos);
}

// The chart's axes count as the table does: in the locale's digit groups.
TEST_F(PlannerUnderLocale, CzechGroupsTheDigitsOfTheChartsAxes) {
  ASSERT_EQ(CzechLocaleMissing(), "");
  SwitchTo(quorvel::testing_support::kCzechLocale);
  AttachGrowthPlanner(form_);
  form_.SpinEdit1->SetValue(50000);
  PlannerWindow& planner = OpenPlanner(form_);
  // (75000 - 50000) / 5000 + 1 makes six sizes, and the axis is expected to carry a label for
  // each.
  testing_support::RunPlan(planner, 50000, 75000, 5000);
  // Lets the chart finish the layout that the plan's end asked for, since DrawnTexts below reads
  // what is drawn.
  QCoreApplication::processEvents();
  const QStringList acres = planner.Chart->AcresAxis->categoriesLabels();
  EXPECT_EQ(acres,
            (QStringList{"50" + kGroup + "000", "55" + kGroup + "000", "60" + kGroup + "000",
                         "65" + kGroup + "000", "70" + kGroup + "000", "75" + kGroup + "000"}));
  // A label that the axis holds may still be cut or left out on screen, so each is looked for
  // among the drawn texts too.
  const QStringList drawn = testing_support::DrawnTexts(*planner.Chart);
  for (const QString& label : acres) {
    EXPECT_TRUE(drawn.contains(testing_support::AsDrawn(label))) << label.toStdString();
  }
  const QStringList power = planner.Chart->PowerAxis->categoriesLabels();
  // Guards the calls to back(), which need a list that is not empty. A category axis keeps its
  // categories in rising order, so the last label is the greatest and the likeliest to have a
  // group mark.
  ASSERT_GE(power.size(), 3);
  EXPECT_GE(power.back().count(kGroup), 1) << power.back().toStdString();
  EXPECT_TRUE(drawn.contains(testing_support::AsDrawn(power.back()))) << power.back().toStdString();
}

TEST_F(PlannerUnderLocale, CUtf8WritesTheChartsAxesInPlainDigits) {
  SwitchTo("C.UTF-8");
  AttachGrowthPlanner(form_);
  form_.SpinEdit1->SetValue(50000);
  PlannerWindow& planner = OpenPlanner(form_);
  testing_support::RunPlan(planner, 50000, 75000, 5000);
  EXPECT_EQ(planner.Chart->AcresAxis->categoriesLabels(),
            (QStringList{"50000", "55000", "60000", "65000", "70000", "75000"}));
}

TEST_F(PlannerUnderLocale, CzechSavesTheTableInTheCommandLinesForm) {
  ASSERT_EQ(CzechLocaleMissing(), "");
  SwitchTo(quorvel::testing_support::kCzechLocale);
  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;
  PlannerWindow& planner = PlanAt(500000);
  paths.Answer(folder.filePath(QStringLiteral("plan.csv")));
  planner.SaveTableButton->click();
  const std::string saved = testing_support::FileBytes(folder.filePath(QStringLiteral("plan.csv")));
  EXPECT_EQ(saved, quorvel::CsvHeader() + quorvel::CsvRow(planner.Rows().at(0)));
  EXPECT_EQ(saved.find("\u202F"), std::string::npos);
}

TEST_F(PlannerUnderLocale, CUtf8WritesPlainDigitsAndAFullStop) {
  SwitchTo("C.UTF-8");
  PlannerWindow& planner = PlanAt(500000);
  const quorvel::ResultRow& row = planner.Rows().at(0);
  EXPECT_EQ(Cell(planner, "acres"), QStringLiteral("500000"));
  EXPECT_EQ(Cell(planner, "power"), QString::number(row.Power));
  // The separator is handed to RatioText, so the expected ratio differs from the Czech test's in
  // that sign alone.
  EXPECT_EQ(Cell(planner, "ratio").toStdString(), quorvel::RatioText(row.Power, row.Acres, "."));
  EXPECT_EQ(planner.BuildNext->Differences[0]->text(), QStringLiteral("+2622"));
}

}  // namespace
