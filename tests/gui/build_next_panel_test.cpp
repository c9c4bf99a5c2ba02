// "Co postavit" in the growth planner: what to build to grow from the
// player's land to the land typed, each difference with its sign.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <string>
#include <vector>

#include "app/planner/build_next_panel.h"
#include "app/planner/planner_table.h"
#include "formats/build_figures.h"
#include "planner_fixture.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

using testing_support::OpenPlanner;

// One growth case. The texts in shown line up by index with the panel's Differences: six
// buildings, then the power. The building figures add up to the land gained: for 50000 to 60000
// acres, 2622 + 1617 + 5033 + 76 + 633 + 19 = 10000. Swapping the lands flips each sign, and equal
// lands give a bare "0" with no sign.
struct GrowthRow {
  const char* name;
  const char* land;
  // Typed into the panel and also read by std::stoi, so it has to be plain digits without
  // grouping.
  const char* target;
  // ley lines, universities, libraries, houses, towers, labs, power
  std::array<const char*, 7> shown;
};

QUORVEL_PRINT_ROWS_BY_NAME(GrowthRow)

class BuildNext : public testing::TestWithParam<GrowthRow> {};

TEST_P(BuildNext, ShowsTheSignedDifferencePerBuildingAndThePowerGained) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText(GetParam().land);
  // The lairs are drawn at start, so the fixed figures need a typed count.
  form.SpinEdit2->setText("150");
  PlannerWindow& planner = OpenPlanner(form);
  BuildNextPanel& panel = *planner.BuildNext;
  panel.TargetEdit->setText(GetParam().target);
  // The plan covers the single land 10000, which is neither land of these rows. It is run because
  // the panel shows no figures before a first plan, not for its rows.
  testing_support::RunPlan(planner, 10000, 10000, 1000);

  EXPECT_EQ(panel.CurrentLand->text(), QString::fromUtf8(GetParam().land));
  std::vector<std::string> shown, expectedText;
  // The bound is the panel's own count, so a label added to the panel needs a text added to each
  // row as well.
  for (std::size_t i = 0; i < panel.Differences.size(); ++i) {
    shown.push_back(panel.Differences[i]->text().toStdString());
    expectedText.push_back(GetParam().shown[i]);
  }
  EXPECT_EQ(shown, expectedText);

  // The same two runs as the command line's --grow-to makes.
  quorvel::OptimiserSettings settings = form.SettingsNow();
  // Computed directly from the form's settings, so the step behind the labels is checked as well
  // as their fixed texts.
  const quorvel::GrowthStep expected =
      quorvel::WhatToBuildNext(settings, settings.Acres, std::stoi(GetParam().target));
  ASSERT_TRUE(panel.Step().has_value());
  EXPECT_EQ(quorvel::BuildFigures(*panel.Step()), quorvel::BuildFigures(expected));
}

// Growing from 50,000 to 60,000 acres is the command line's worked example.
INSTANTIATE_TEST_SUITE_P(
    Growth, BuildNext,
    testing::Values(GrowthRow{"Up50kTo60k",
                              "50000",
                              "60000",
                              {"+2622", "+1617", "+5033", "+76", "+633", "+19", "+376708"}},
                    GrowthRow{"Down60kTo50k",
                              "60000",
                              "50000",
                              {"-2622", "-1617", "-5033", "-76", "-633", "-19", "-376708"}},
                    GrowthRow{"SameLand", "50000", "50000", {"0", "0", "0", "0", "0", "0", "0"}}),
    testing_support::NamedAfterRow());

TEST(BuildNextPanel, ANewTargetIsComparedAsItIsTyped) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit2->setText("150");
  PlannerWindow& planner = OpenPlanner(form);
  BuildNextPanel& panel = *planner.BuildNext;
  testing_support::RunPlan(planner, 10000, 10000, 1000);
  // The target is typed after the plan and the label is read straight away, so the panel has to
  // recompute within setText, without another run. The +2622 is the first figure of Up50kTo60k,
  // which ties this test to the land the form starts with.
  panel.TargetEdit->setText("60000");
  EXPECT_EQ(panel.Differences[0]->text(), QStringLiteral("+2622"));
  // No land yet while typing: nothing is shown rather than a wrong figure.
  panel.TargetEdit->setText("6000");
  // 6000 lies below the lowest land, 10000. The step for 60000 has to be dropped, not kept from
  // the previous text.
  EXPECT_FALSE(panel.Step().has_value());
  EXPECT_EQ(panel.Differences[0]->text(), QStringLiteral("–"));
}

TEST(BuildNextPanel, ShowsNothingBeforeTheFirstPlanAndSaysWhy) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  // This target is a valid land, so the missing plan is what the reason has to name.
  planner.BuildNext->TargetEdit->setText("60000");
  EXPECT_FALSE(planner.BuildNext->Step().has_value());
  EXPECT_EQ(planner.BuildNext->title(), QStringLiteral("Co postavit"));
  EXPECT_EQ(planner.BuildNext->Differences[0]->text(), QStringLiteral("–"));
  EXPECT_EQ(planner.BuildNext->Reason->text(), QStringLiteral("Spočítá se po stisku „Spočítat“ ."));
}

TEST(BuildNextPanel, SaysWhyATargetThatIsNoLandShowsNothing) {
  TForm1 form;
  AttachGrowthPlanner(form);
  PlannerWindow& planner = OpenPlanner(form);
  // The lairs stay as drawn, since this test compares no figures.
  testing_support::RunPlan(planner, 10000, 10000, 1000);
  BuildNextPanel& panel = *planner.BuildNext;
  panel.TargetEdit->setText("60000");
  // The reason is empty while the target is valid, which shows that the message below comes from
  // typing 6000.
  EXPECT_EQ(panel.Reason->text(), QString());
  panel.TargetEdit->setText("6000");
  EXPECT_EQ(panel.Differences[0]->text(), QStringLiteral("–"));
  EXPECT_EQ(panel.Reason->text(),
            QStringLiteral("Cílová rozloha musí být od 10000 do 500000 akrů ."));
}

struct WithoutMixRow {
  const char* name;
  const char* land;
  const char* target;
  // The opening that names the land; the test appends the sentence shared by the rows.
  const char* reason;
};

QUORVEL_PRINT_ROWS_BY_NAME(WithoutMixRow)

class BuildNextWithoutAMix : public testing::TestWithParam<WithoutMixRow> {};

// Differences from the zeros of no result would pass for figures: each is
// "–", and the panel names the land whose search found no mix.
TEST_P(BuildNextWithoutAMix, ShowsNoDifferenceAndSaysWhichLandHasNone) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText(GetParam().land);
  form.SpinEdit2->setText("150");  // the lairs are drawn at start
  // With this box and the value below, the search finds no mix at 10000 acres but does at 50000,
  // which the rows depend on.
  form.CheckBox7->setChecked(true);
  form.SpinEdit5->setText("71984");
  PlannerWindow& planner = OpenPlanner(form);
  BuildNextPanel& panel = *planner.BuildNext;
  panel.TargetEdit->setText(GetParam().target);
  testing_support::RunPlan(planner, 10000, 10000, 1000);
  // Step() has a value even though a search found no mix, unlike for a target out of range. The
  // dashes therefore can't be decided by an empty Step() alone.
  ASSERT_TRUE(panel.Step().has_value());
  for (const QLabel* difference : panel.Differences) {
    EXPECT_EQ(difference->text(), QStringLiteral("–"));
  }
  EXPECT_EQ(panel.Reason->text().toStdString(),
            std::string(GetParam().reason) +
                " Hledání nenašlo žádnou skladbu budov , která by mágům dala sílu .");
}

// The land without a mix stands at the start, at the target, then at both, where the reason names
// it once.
INSTANTIATE_TEST_SUITE_P(
    Lands, BuildNextWithoutAMix,
    testing::Values(WithoutMixRow{"FromALandWithout", "10000", "50000", "Pro 10000 akrů :"},
                    WithoutMixRow{"ToALandWithout", "50000", "10000", "Pro 10000 akrů :"},
                    WithoutMixRow{"BothTheSameLand", "10000", "10000", "Pro 10000 akrů :"}),
    testing_support::NamedAfterRow());

// The gub's buildings typed and taken away again: "Co postavit" and
// "Spočítat" are what they are without them.
TEST(BuildNextPanel, FieldsEmptiedAgainShowWhatTheyShowWithoutThem) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText("50000");
  form.SpinEdit2->setText("150");
  PlannerWindow& planner = OpenPlanner(form);
  BuildNextPanel& panel = *planner.BuildNext;
  panel.TargetEdit->setText("60000");
  testing_support::TypeOwnBuildings(planner, "10000", "12000", "100");
  testing_support::RunPlan(planner, 50000, 51000, 1000);
  ASSERT_TRUE(planner.ShowsBuildPlan());
  ASSERT_TRUE(panel.Growth().has_value());
  // isHidden() reads the label's own state, whereas isVisible() also depends on its parents being
  // shown.
  EXPECT_FALSE(panel.Share->isHidden());

  testing_support::TypeOwnBuildings(planner, "", "", "");
  // Emptying the fields is enough to bring the panel back to the plain 50000 to 60000 figures; no
  // run comes between.
  EXPECT_FALSE(panel.Growth().has_value());
  EXPECT_TRUE(panel.Share->isHidden());
  EXPECT_TRUE(panel.KeepingCost->isHidden());
  EXPECT_EQ(panel.Differences[0]->text(), QStringLiteral("+2622"));
  EXPECT_EQ(panel.Differences.back()->text(), QStringLiteral("+376708"));
  // The table is checked after a new run, which has to put the ordinary model back with two rows,
  // 50000 and 51000, and leave no build plan rows behind.
  testing_support::RunPlan(planner, 50000, 51000, 1000);
  EXPECT_FALSE(planner.ShowsBuildPlan());
  EXPECT_EQ(planner.Table->model(), planner.TableModel);
  EXPECT_EQ(planner.Rows().size(), 2u);
  EXPECT_TRUE(planner.BuildPlanRows().empty());
}

// Buildings that leave the houses below zero have no figures to build on:
// each difference is "–" and the panel says why.
TEST(BuildNextPanel, SaysWhyBuildingsWithoutFiguresShowNothing) {
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->setText("10000");
  form.SpinEdit2->setText("150");
  PlannerWindow& planner = OpenPlanner(form);
  BuildNextPanel& panel = *planner.BuildNext;
  panel.TargetEdit->setText("12000");
  testing_support::RunPlan(planner, 10000, 10000, 1000);
  // The three counts add up to 9800, less than the 10000 acres, so the case fails on what is left
  // for the rest and not on their sum.
  testing_support::TypeOwnBuildings(planner, "5500", "4000", "300");
  // Here Growth() has a value while Step() has none: the typed buildings are taken in, but no step
  // follows from them.
  ASSERT_TRUE(panel.Growth().has_value());
  EXPECT_FALSE(panel.Step().has_value());
  for (const QLabel* difference : panel.Differences) {
    EXPECT_EQ(difference->text(), QStringLiteral("–"));
  }
  EXPECT_EQ(panel.Reason->text(),
            QStringLiteral("Tvoje budovy nechávají s tímhle nastavením "
                           "domky nebo mágy pod nulou , nebo mágy bez síly ."));
  // Both labels stay hidden although Growth() has a value, so their display can't hang on Growth()
  // alone.
  EXPECT_TRUE(panel.Share->isHidden());
  EXPECT_TRUE(panel.KeepingCost->isHidden());
}

}  // namespace
