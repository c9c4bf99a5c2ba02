// "Co postavit" against the command line: for the same settings and lands,
// the planner lists the buildings the command line's --grow-to lists under
// "Postav navíc :", in its order and with its differences, and then the
// power gained.

#include <gtest/gtest.h>
#include <QGridLayout>
#include <QLabel>
#include <sstream>
#include <string>
#include <vector>

#include "app/planner/build_next_panel.h"
#include "planner_fixture.h"
#include "run_process.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;

// The command line's lines after "Postav navíc :".
std::vector<std::string> WhatToBuildLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  bool after = false;
  for (std::string line; std::getline(in, line);) {
    if (after) lines.push_back(line);
    after = after || line == "Postav navíc :";
  }
  return lines;
}

TEST(BuildNextAgainstCli, ListsTheCommandLinesBuildingsThenThePower) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText("50000");
  form.SpinEdit2->setText("150");
  PlannerWindow& planner = OpenPlanner(form);
  BuildNextPanel& panel = *planner.BuildNext;
  panel.TargetEdit->setText("60000");
  testing_support::RunPlan(planner, 10000, 10000, 1000);
  ASSERT_TRUE(panel.Step().has_value());

  const auto cli = quorvel::testing_support::RunProcess(
      QUORVEL_CLI_PATH, {"--acres", "50000", "--lairs", "150", "--grow-to", "60000"});
  ASSERT_EQ(cli.ExitCode, 0) << cli.Stderr;
  const std::vector<std::string> expected = WhatToBuildLines(cli.Stdout);
  ASSERT_EQ(expected.size(), panel.Differences.size());

  const auto& grid = *qobject_cast<QGridLayout*>(panel.layout());
  for (std::size_t i = 0; i + 1 < panel.Differences.size(); ++i) {
    const auto* caption =
        qobject_cast<QLabel*>(grid.itemAtPosition(static_cast<int>(i) + 2, 0)->widget());
    ASSERT_NE(caption, nullptr) << i;
    EXPECT_EQ((caption->text() + " " + panel.Differences[i]->text()).toStdString(), expected[i]);
  }
  // The command line ends with the panel's sentence, "sílu +376708 .".
  EXPECT_EQ("sílu " + panel.Differences.back()->text().toStdString() + " .", expected.back());
}

}  // namespace
