// The growth planner against the command line: for the same settings, the
// planner's rows and its saved table are the command line sweep's CSV, byte
// for byte. The settings are made in the main window as a player makes them.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "app/planner/planner_export.h"
#include "planner_fixture.h"
#include "row_names.h"
#include "run_process.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;

// One case told twice: settle makes the settings with the form's controls, cliOptions says the
// same in the command line's words, so a change to either needs its match in the other. from, to
// and step are kept once, and the test hands them to both sides.
struct SweepMatchRow {
  const char* name;
  std::function<void(TForm1&, testing_support::ScriptedDialogs&)> settle;
  std::vector<std::string> cliOptions;
  std::int32_t from, to, step;
};

QUORVEL_PRINT_ROWS_BY_NAME(SweepMatchRow)

const SweepMatchRow kSweepSettings[] = {
    {"GinAsTheWindowStarts",
     [](TForm1& form, testing_support::ScriptedDialogs&) { form.SpinEdit2->setText("150"); },
     {"--lairs", "150"},
     10000,
     14000,
     1000},
    {"BroucekWithoutCanalsProducingResearch",
     [](TForm1& form, testing_support::ScriptedDialogs& dialogs) {
       form.RadioButton2->click();
       form.CheckBox2->click();
       // Scripted before the click on BitBtn3, so the answer is ready when it is asked for; it
       // pairs with --research yes.
       dialogs.Answer(QStringLiteral("ano"));
       form.BitBtn3->click();
       form.SpinEdit2->setText("200");
     },
     {"--race", "broucek", "--without", "kanaly", "--research", "yes", "--lairs", "200"},
     20000,
     23500,
     1000},
    {"ObrWithNonMagePeopleAndPresetBuildingsLeftOut",
     [](TForm1& form, testing_support::ScriptedDialogs&) {
       form.RadioButton8->click();
       form.CheckBox7->click();
       form.SpinEdit5->setText("20000");
       // A plan always makes the full search: preset buildings are not part of it.
       form.CheckBox6->click();
       // No option in this row answers to this 1000, so a plan that took it in could part from the
       // command line's CSV.
       form.SpinEdit3->setText("1000");
       form.SpinEdit2->setText("0");
     },
     {"--race", "obr", "--non-mage-people", "20000", "--lairs", "0"},
     60000,
     60010,
     1},
};

class PlannerAgainstCli : public testing::TestWithParam<SweepMatchRow> {};

TEST_P(PlannerAgainstCli, RowsAndSavedTableAreTheSweepsCsv) {
  const SweepMatchRow& row = GetParam();
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  AttachGrowthPlanner(form);
  row.settle(form, dialogs);
  PlannerWindow& planner = OpenPlanner(form);
  testing_support::RunPlan(planner, row.from, row.to, row.step);
  // RunPlan waits only until no plan is under way, and a fatal failure inside it leaves this test
  // running; this line stops the test before the rows of a plan that did not finish are compared.
  ASSERT_EQ(planner.Runs().LastEnd(), quorvel::JobState::Finished);

  // The first row gives 10000:14000:1000. The second gives 20000:23500:1000, whose end is no whole
  // number of steps from its start, so both sides must end such a range alike.
  std::vector<std::string> arguments{
      "--sweep",
      std::to_string(row.from) + ":" + std::to_string(row.to) + ":" + std::to_string(row.step)};
  arguments.insert(arguments.end(), row.cliOptions.begin(), row.cliOptions.end());
  const auto cli = quorvel::testing_support::RunProcess(QUORVEL_CLI_PATH, arguments);
  ASSERT_EQ(cli.ExitCode, 0) << cli.Stderr;

  // The rows are compared before they go through a file, so a failure of the file's check alone
  // points at the saving.
  EXPECT_EQ(PlanCsv(planner.Rows()).toStdString(), cli.Stdout);

  QTemporaryDir folder;
  testing_support::ScriptedSavePaths paths;
  paths.Answer(folder.filePath(QStringLiteral("plan.csv")));
  planner.SaveTableButton->click();
  EXPECT_EQ(testing_support::FileBytes(folder.filePath(QStringLiteral("plan.csv"))), cli.Stdout);
  EXPECT_TRUE(dialogs.MessageTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, PlannerAgainstCli, testing::ValuesIn(kSweepSettings),
                         testing_support::NamedAfterRow());

}  // namespace
