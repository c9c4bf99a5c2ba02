// A plan in the growth planner as the player runs one: the chart and the
// table show every row, "Zrušit" and closing stop it without leaving a
// thread, a new plan replaces one under way, a bad range starts nothing, and
// a plan that fails says so.

#include <gtest/gtest.h>
#include <QCategoryAxis>
#include <QDir>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/planner/planner_chart.h"
#include "app/planner/planner_table.h"
#include "optimiser/run_optimiser.h"
#include "planner_fixture.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

using quorvel::PlanState;
using quorvel::ResultRow;
using testing_support::OpenPlanner;
using testing_support::RunPlan;

// The plan's threads now running in this process, told apart by their name
// from those the toolkit starts when it pleases.
int PlanThreadsRunning() {
  int threads = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name == quorvel::kPlanThreadName) ++threads;
  }
  return threads;
}

// Starts a plan over every size from 10,000 to 500,000 acres, which takes
// far longer than any test, and waits for its first rows.
void StartLongPlan(PlannerWindow& planner) {
  testing_support::TypeRange(planner, "10000", "500000", "1");
  planner.ComputeButton->click();
  ASSERT_TRUE(planner.PlanUnderWay());
  ASSERT_EVENTUALLY(!planner.Rows().empty());
}

struct LineRow {
  const char* name;
  QLineSeries* PlannerChart::*line;
  std::int32_t ResultRow::*value;
};

QUORVEL_PRINT_ROWS_BY_NAME(LineRow)

class PlannerChartLine : public testing::TestWithParam<LineRow> {};

TEST_P(PlannerChartLine, HasOnePointPerRowWithTheRowsFigure) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 20000, 1000);
  const std::vector<ResultRow>& rows = planner.Rows();
  ASSERT_EQ(rows.size(), 11u);
  const QList<QPointF> points = (planner.Chart->*GetParam().line)->points();
  ASSERT_EQ(points.size(), static_cast<qsizetype>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(points[static_cast<qsizetype>(i)], QPointF(rows[i].Acres, rows[i].*GetParam().value))
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlannerChartLine,
    testing::Values(LineRow{"Power", &PlannerChart::PowerLine, &ResultRow::Power},
                    LineRow{"LeyLines", &PlannerChart::LeyLinesLine, &ResultRow::LeyLines},
                    LineRow{"Universities", &PlannerChart::UniversitiesLine,
                            &ResultRow::Universities},
                    LineRow{"Libraries", &PlannerChart::LibrariesLine, &ResultRow::Libraries},
                    LineRow{"Houses", &PlannerChart::HousesLine, &ResultRow::Houses}),
    testing_support::NamedAfterRow());

TEST(PlannerPlan, RowsAreTheSingleRunsOfEverySizeInLandOrder) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit2->setText("150");
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 12500, 1000);  // the last step stops short of 12,500
  ASSERT_EQ(planner.LastPlanEnd(), PlanState::Finished);
  quorvel::OptimiserSettings settings = form.SettingsNow();
  std::vector<ResultRow> expected;
  for (std::int32_t acres : {10000, 11000, 12000}) {
    settings.Acres = acres;
    expected.push_back(quorvel::RowOf(quorvel::RunOptimiser(settings)));
  }
  EXPECT_EQ(planner.Rows(), expected);
  EXPECT_EQ(planner.Progress->value(), 3);
  EXPECT_EQ(planner.Progress->maximum(), 3);
  EXPECT_TRUE(planner.SaveTableButton->isEnabled());
  EXPECT_TRUE(planner.SaveChartButton->isEnabled());
  EXPECT_FALSE(planner.CancelButton->isEnabled());
}

TEST(PlannerPlan, TheChartMarksThePlayersLandAcrossThePowerAxis) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText("15000");
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 20000, 1000);
  const QList<QPointF> mark = planner.Chart->CurrentLandLine->points();
  ASSERT_EQ(mark.size(), 2);
  EXPECT_EQ(mark[0], QPointF(15000, planner.Chart->PowerAxis->min()));
  EXPECT_EQ(mark[1], QPointF(15000, planner.Chart->PowerAxis->max()));
  EXPECT_TRUE(planner.Chart->CurrentLandLine->name().startsWith(QStringLiteral("Tvůj gub")));
  // Every power lies within the axis, so the mark spans the whole line.
  for (const ResultRow& row : planner.Rows()) EXPECT_LE(row.Power, planner.Chart->PowerAxis->max());
  EXPECT_EQ(planner.Chart->AcresAxis->min(), 10000);
  EXPECT_EQ(planner.Chart->AcresAxis->max(), 20000);
}

TEST(PlannerPlan, TheTableShowsTheSweepsFieldsUnderCzechHeadings) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 11000, 1000);
  const PlanTableModel& table = *planner.TableModel;
  ASSERT_EQ(table.rowCount(), 2);
  const std::vector<quorvel::ResultField> fields = quorvel::ResultFields(planner.Rows()[1]);
  ASSERT_EQ(table.columnCount(), static_cast<int>(fields.size()));
  for (int column = 0; column < table.columnCount(); ++column) {
    EXPECT_EQ(table.data(table.index(1, column)).toString().toStdString(),
              quorvel::FieldText(fields[static_cast<std::size_t>(column)]))
        << fields[static_cast<std::size_t>(column)].Key;
    EXPECT_EQ(table.headerData(column, Qt::Horizontal).toString(),
              ColumnTitle(fields[static_cast<std::size_t>(column)].Key));
  }
  EXPECT_EQ(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Akry"));
  EXPECT_EQ(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Síla"));
  EXPECT_EQ(table.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Siločáry"));
}

// A land whose search found no mix (10,000 acres with 71,984 people who are
// no mages) is no row of zeros: it says so where its power would be, keeps
// its land and the candidates evaluated, and tells why on hovering.
TEST(PlannerPlan, ALandWithoutAMixSaysSoInTheTable) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit2->setText("150");  // the lairs are drawn at start
  form.CheckBox7->setChecked(true);
  form.SpinEdit5->setText("71984");
  PlannerWindow& planner = OpenPlanner(form);
  RunPlan(planner, 10000, 11000, 1000);
  const PlanTableModel& table = *planner.TableModel;
  ASSERT_EQ(table.rowCount(), 2);
  const ResultRow& without = planner.Rows()[0];
  ASSERT_FALSE(without.HasResult());
  ASSERT_TRUE(planner.Rows()[1].HasResult());
  const std::vector<quorvel::ResultField> fields = quorvel::ResultFields(without);
  for (int column = 0; column < table.columnCount(); ++column) {
    const std::string key = fields[static_cast<std::size_t>(column)].Key;
    const std::string shown = table.data(table.index(0, column)).toString().toStdString();
    if (key == "acres" || key == "thousands" || key == "evaluations") {
      EXPECT_EQ(shown, quorvel::FieldText(fields[static_cast<std::size_t>(column)])) << key;
    } else if (key == "power") {
      EXPECT_EQ(shown, "bez výsledku");
    } else {
      EXPECT_EQ(shown, "") << key;
    }
    EXPECT_EQ(table.data(table.index(0, column), Qt::ToolTipRole).toString(),
              QStringLiteral("Hledání nenašlo žádnou skladbu budov , která by mágům dala sílu ."));
    EXPECT_FALSE(table.data(table.index(1, column), Qt::ToolTipRole).isValid());
  }
  EXPECT_GT(without.Evaluations, 0);
}

TEST(PlannerPlan, CancelStopsThePlanLeavesNoThreadAndOffersNothingToSave) {
  testing_support::ScriptedSavePaths paths;
  QTemporaryDir folder;
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  StartLongPlan(planner);
  EXPECT_GE(PlanThreadsRunning(), 2);  // the plan's own and at least one worker
  EXPECT_TRUE(planner.CancelButton->isEnabled());
  EXPECT_FALSE(planner.SaveTableButton->isEnabled());

  planner.CancelButton->click();
  ASSERT_EVENTUALLY(!planner.PlanUnderWay());
  EXPECT_EQ(planner.LastPlanEnd(), PlanState::Cancelled);
  EXPECT_LT(planner.Rows().size(), 490001u);
  EXPECT_EQ(PlanThreadsRunning(), 0);
  EXPECT_FALSE(planner.CancelButton->isEnabled());
  EXPECT_FALSE(planner.SaveTableButton->isEnabled());
  EXPECT_FALSE(planner.SaveChartButton->isEnabled());

  // Even asked directly, a cut-short plan is not saved: no dialog, no file.
  paths.Answer(folder.filePath(QStringLiteral("plan.csv")));
  paths.Answer(folder.filePath(QStringLiteral("plan.png")));
  planner.SaveTable();
  planner.SaveChart();
  EXPECT_TRUE(paths.captions.empty());
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(PlannerPlan, ClosingThePlannerStopsItsPlanAtOnce) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  StartLongPlan(planner);
  ASSERT_GE(PlanThreadsRunning(), 2);
  planner.close();
  EXPECT_FALSE(planner.PlanUnderWay());
  EXPECT_EQ(planner.LastPlanEnd(), PlanState::Cancelled);
  EXPECT_EQ(PlanThreadsRunning(), 0);
}

TEST(PlannerPlan, ClosingTheMainWindowStopsThePlan) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.show();
  PlannerWindow& planner = OpenPlanner(form);
  StartLongPlan(planner);
  form.close();
  EXPECT_FALSE(planner.PlanUnderWay());
  EXPECT_EQ(planner.LastPlanEnd(), PlanState::Cancelled);
  EXPECT_EQ(PlanThreadsRunning(), 0);
}

TEST(PlannerPlan, ANewPlanReplacesTheOneUnderWay) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  StartLongPlan(planner);
  RunPlan(planner, 30000, 32000, 1000);
  EXPECT_EQ(planner.LastPlanEnd(), PlanState::Finished);
  ASSERT_EQ(planner.Rows().size(), 3u);
  EXPECT_EQ(planner.Rows()[0].Acres, 30000);
  EXPECT_EQ(planner.Chart->PowerLine->points().size(), 3);
}

TEST(PlannerPlan, TheSettingsAreTakenWhenSpocitatIsPressed) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  form.SpinEdit2->setText("0");
  RunPlan(planner, 10000, 10000, 1000);
  const ResultRow withoutLairs = planner.Rows().at(0);
  EXPECT_EQ(withoutLairs.FixedBuildings, 0);
  form.SpinEdit2->setText("300");
  RunPlan(planner, 10000, 10000, 1000);
  EXPECT_EQ(planner.Rows().at(0).FixedBuildings, 300);
}

TEST(PlannerPlan, AFailedRunIsToldAndNothingIsOfferedToSave) {
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  quorvel::PlanOptions options;
  options.Run = [](const quorvel::OptimiserSettings& settings) {
    if (settings.Acres == 12000) throw std::runtime_error("no memory left");
    return quorvel::RunOptimiser(settings);
  };
  planner.UsePlanOptions(options);
  RunPlan(planner, 10000, 20000, 1000);
  EXPECT_EQ(planner.LastPlanEnd(), PlanState::Failed);
  EXPECT_FALSE(planner.SaveTableButton->isEnabled());
  EXPECT_EVENTUALLY_EQ(dialogs.MessageTexts(),
                       std::vector<QString>{QStringLiteral(
                           "Výpočet se nepovedl , zkus to znova . ( no memory left )")});
}

struct BadRangeRow {
  const char* name;
  const char* from;
  const char* to;
  const char* step;
};

QUORVEL_PRINT_ROWS_BY_NAME(BadRangeRow)

class PlannerBadRange : public testing::TestWithParam<BadRangeRow> {};

TEST_P(PlannerBadRange, IsRefusedInCzechAndStartsNothing) {
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  testing_support::TypeRange(planner, GetParam().from, GetParam().to, GetParam().step);
  planner.ComputeButton->click();
  EXPECT_FALSE(planner.PlanUnderWay());
  EXPECT_EQ(planner.LastPlanEnd(), std::nullopt);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<QString>{QStringLiteral("Chybné zadání , zadej znova !")});
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, PlannerBadRange,
    testing::Values(BadRangeRow{"FromAboveTo", "60000", "50000", "1000"},
                    BadRangeRow{"FromBelowTheSmallestLand", "9999", "50000", "1000"},
                    BadRangeRow{"ToBeyondTheLargestLand", "10000", "500001", "1000"},
                    BadRangeRow{"StepOfZero", "10000", "50000", "0"},
                    BadRangeRow{"NegativeStep", "10000", "50000", "-1000"},
                    BadRangeRow{"FromNoNumber", "abc", "50000", "1000"},
                    BadRangeRow{"StepEmpty", "10000", "50000", ""},
                    BadRangeRow{"ToBeyond32Bits", "10000", "99999999999", "1000"}),
    testing_support::NamedAfterRow());

}  // namespace
