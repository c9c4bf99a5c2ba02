// The chart's legend on screen after plans with and without the player's
// land, in every order: each entry it shows has its name whole, the entries
// stand side by side without covering each other, and the row of them is
// centred under the chart. "Tvůj gub" names the land it marks, which stays
// the land of the plan until the next "Spočítat".

#include <gtest/gtest.h>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QTest>
#include <vector>

#include "app/planner/build_next_panel.h"
#include "app/planner/planner_chart.h"
#include "planner_fixture.h"
#include "row_names.h"
#include "services/growth_plan.h"
#include "session_locale.h"
#include "window_fixture.h"

namespace {

using quorvel::LandRange;

struct ShownEntry {
  std::string label;  // UTF-8, for readable failures
  QRectF place;       // the whole entry, its marker and its label, in the scene
};

// The legend's entries as it draws them, left to right: every label in view
// and the place of its entry.
std::vector<ShownEntry> ShownEntries(const QLegend& legend) {
  std::vector<ShownEntry> entries;
  std::vector<const QGraphicsItem*> pending{&legend};
  while (!pending.empty()) {
    const QGraphicsItem* item = pending.back();
    pending.pop_back();
    for (const QGraphicsItem* child : item->childItems()) pending.push_back(child);
    const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible()) continue;
    entries.push_back({text->toPlainText().toStdString(), text->parentItem()->sceneBoundingRect()});
  }
  std::sort(entries.begin(), entries.end(), [](const ShownEntry& a, const ShownEntry& b) {
    return a.place.left() < b.place.left();
  });
  return entries;
}

std::vector<std::string> LegendLabels(const std::vector<ShownEntry>& entries) {
  std::vector<std::string> labels;
  labels.reserve(entries.size());
  for (const ShownEntry& entry : entries) labels.push_back(entry.label);
  return labels;
}

constexpr std::int32_t kPlayersLand = 15000;

// The legend of a plan, with "Tvůj gub" when the plan holds the land.
std::vector<std::string> ExpectedLabels(bool withTheLand) {
  std::vector<std::string> labels{"Síla mágů", "Siločáry", "Univerzity", "Knihovny", "Domky"};
  if (withTheLand) labels.push_back("Tvůj gub ( 15000 )");
  return labels;
}

constexpr qreal kCentringSlack = 6;

void ExpectLaidOutInARow(const QLegend& legend, bool withTheLand) {
  const std::vector<ShownEntry> entries = ShownEntries(legend);
  EXPECT_EQ(LegendLabels(entries), ExpectedLabels(withTheLand));
  if (entries.empty()) return;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    EXPECT_LE(entries[i - 1].place.right(), entries[i].place.left() + 0.5)
        << entries[i - 1].label << " covers " << entries[i].label;
  }
  const QRectF whole = legend.sceneBoundingRect();
  const qreal before = entries.front().place.left() - whole.left();
  const qreal after = whole.right() - entries.back().place.right();
  // Qt centres the entries' size hints, which may differ from their drawn
  // widths by a few pixels; an entry left out of place is tens wide.
  EXPECT_NEAR(before, after, kCentringSlack) << "the entries are off the legend's centre";
}

struct SequenceRow {
  const char* name;
  std::vector<LandRange> plans;
};

QUORVEL_PRINT_ROWS_BY_NAME(SequenceRow)

class PlannerLegend : public quorvel::testing_support::SessionLocaleTest,
                      public testing::WithParamInterface<SequenceRow> {};

TEST_P(PlannerLegend, ShowsEveryEntryWholeSideBySideAndCentredAfterEachPlan) {
  SwitchTo("C.UTF-8");  // the land's digits ungrouped
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->SetValue(kPlayersLand);
  PlannerWindow& planner = testing_support::OpenPlanner(form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
  for (const LandRange& plan : GetParam().plans) {
    SCOPED_TRACE(testing::Message() << "the plan from " << plan.From << " to " << plan.To);
    testing_support::RunPlan(planner, plan.From, plan.To, plan.Step);
    QCoreApplication::processEvents();  // the layouts the plan's end asked for
    ExpectLaidOutInARow(*planner.Chart->chart()->legend(),
                        plan.From <= kPlayersLand && kPlayersLand <= plan.To);
  }
}

const LandRange kWithTheLand{10000, 20000, 2000};
const LandRange kWithoutTheLand{30000, 40000, 2000};

INSTANTIATE_TEST_SUITE_P(
    Sequences, PlannerLegend,
    testing::Values(SequenceRow{"FirstPlanWithTheLand", {kWithTheLand}},
                    SequenceRow{"WithoutThenWith", {kWithoutTheLand, kWithTheLand}},
                    SequenceRow{"WithThenWithout", {kWithTheLand, kWithoutTheLand}},
                    SequenceRow{"WithWithoutWith", {kWithTheLand, kWithoutTheLand, kWithTheLand}}),
    testing_support::NamedAfterRow());

class PlannerLandMark : public quorvel::testing_support::SessionLocaleTest {};

// The main window's land may change after "Spočítat": the mark keeps the
// land the plan was made for, and says which, as "Co postavit" does.
TEST_F(PlannerLandMark, NamesTheLandOfThePlanUntilTheNextSpocitat) {
  SwitchTo("C.UTF-8");
  TForm1 form;
  AttachGrowthPlanner(form);
  form.SpinEdit1->SetValue(kPlayersLand);
  PlannerWindow& planner = testing_support::OpenPlanner(form);
  testing_support::RunPlan(planner, 10000, 20000, 2000);

  form.SpinEdit1->SetValue(17000);
  QCoreApplication::processEvents();
  EXPECT_EQ(planner.Chart->CurrentLandLine->name().toStdString(), "Tvůj gub ( 15000 )");
  EXPECT_EQ(planner.Chart->CurrentLandLine->at(0).x(), 15000);
  EXPECT_EQ(planner.BuildNext->CurrentLand->text().toStdString(), "15000");

  testing_support::RunPlan(planner, 10000, 20000, 2000);
  EXPECT_EQ(planner.Chart->CurrentLandLine->name().toStdString(), "Tvůj gub ( 17000 )");
  EXPECT_EQ(planner.Chart->CurrentLandLine->at(0).x(), 17000);
  EXPECT_EQ(planner.BuildNext->CurrentLand->text().toStdString(), "17000");
}

}  // namespace
