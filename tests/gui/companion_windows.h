#pragma once
// The windows beside the main window as the tests written once for all of
// them drive them (companion_*_test.cpp): a small set of traits per window
// says how the player opens it, what a short run and a long one are in it
// (the planner's also with the gub's own buildings typed), which buttons
// save and what each asks and says, and what its runs' thread is called.
// The main window has both windows attached, as the program's has.

#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/comparison/comparison_chart.h"
#include "app/planner/planner_chart.h"
#include "comparison_fixture.h"
#include "job/build_plan_thread.h"
#include "job/comparison_thread.h"
#include "job/plan_thread.h"
#include "optimiser/run_optimiser.h"
#include "planner_fixture.h"
#include "polling.h"

namespace testing_support {

// One save of a window: its button, what it does when called directly, what
// its button and its dialog say, the file it writes and the words of its
// failure.
template <class Window>
struct SaveOf {
  QPushButton* Window::*button;
  void (Window::*save)();
  const char* buttonCaption;
  const char* dialogCaption;
  const char* filter;
  const char* fileEnding;
  const char* failureWords;
};

}  // namespace testing_support

// The windows under test, named so in the test list
// ("CompanionRun.Test<companion::Planner>").
namespace companion {

struct Planner {
  using Window = PlannerWindow;
  static constexpr const char* kTitle = "Plán růstu";
  static constexpr Qt::Key kKey = Qt::Key_F2;
  // Its entry's place in the main window's context menu, and after
  // "Kopírovat výsledek" in the result panel's.
  static constexpr int kMenuPlace = 0;
  static constexpr const char* kThreadName = quorvel::kPlanThreadName;
  // The start of the names its saves suggest, before the land and the race.
  static constexpr const char* kFileName = "plan-rustu-";

  static Window& Open(TForm1& form) { return testing_support::OpenPlanner(form); }
  static Window* Opened(const TForm1& form) { return LauncherOf<PlannerWindow>(form)->Opened(); }
  // The window the other entry opens.
  static QWidget* OtherOpened(const TForm1& form) {
    return LauncherOf<ComparisonWindow>(form)->Opened();
  }
  static QMenu* ContextMenu(const TForm1& form) {
    return LauncherOf<PlannerWindow>(form)->ContextMenu();
  }
  // A control no button's focus frame is drawn for.
  static QWidget* FirstField(Window& planner) { return planner.FromEdit; }

  // How the next runs go.
  static void UseOptions(Window& planner, quorvel::OrderedRunsOptions options) {
    planner.PlanRuns().UseOptions(std::move(options));
  }
  // The threads of long runs under way: the runs' own and at least a worker.
  static constexpr int kLeastThreads = 2;

  // Three sizes, from 30,000 to 32,000 acres, to their end.
  static void RunShort(Window& planner) { testing_support::RunPlan(planner, 30000, 32000, 1000); }
  static constexpr std::size_t kShortRows = 3;
  // The short run's rows, and none of another's.
  static void ExpectTheShortRows(const Window& planner) {
    ASSERT_EQ(planner.Rows().size(), kShortRows);
    EXPECT_EQ(planner.Rows()[0].Acres, 30000);
    EXPECT_EQ(planner.Chart->PowerLine->points().size(), static_cast<qsizetype>(kShortRows));
  }
  // The short run, its second size failing.
  static quorvel::OrderedRunsOptions FailingRuns() {
    quorvel::OrderedRunsOptions options;
    options.Run = [](const quorvel::OptimiserSettings& settings) {
      if (settings.Acres == 31000) throw std::runtime_error("no memory left");
      return quorvel::RunOptimiser(settings);
    };
    return options;
  }

  // Every size from 10,000 to 500,000 acres, which takes far longer than any
  // test, started, with its first rows in.
  static void StartLong(Window& planner) {
    testing_support::TypeRange(planner, "10000", "500000", "1");
    planner.ComputeButton->click();
    ASSERT_TRUE(planner.Runs().UnderWay());
    ASSERT_EVENTUALLY(!planner.Rows().empty());
  }
  static constexpr std::size_t kLongRows = 490001;

  static std::size_t RowCount(const Window& planner) { return planner.Rows().size(); }
  static std::int32_t FixedBuildingsOfTheFirstRow(const Window& planner) {
    return planner.Rows().at(0).FixedBuildings;
  }

  static const std::vector<testing_support::SaveOf<Window>>& Saves() {
    static const std::vector<testing_support::SaveOf<Window>> saves{
        {&Window::SaveTableButton, &Window::SaveTable, "Uložit tabulku…", "Uložit tabulku",
         "CSV (*.csv)", ".csv", "Tabulku se nepodařilo uložit"},
        {&Window::SaveChartButton, &Window::SaveChart, "Uložit graf…", "Uložit graf", "PNG (*.png)",
         ".png", "Graf se nepodařilo uložit"}};
    return saves;
  }
};

// The planner with the gub's own buildings typed: its runs are a build
// plan's, its table and its saves the build plan's.
struct BuildPlanner : Planner {
  static constexpr const char* kThreadName = quorvel::kBuildPlanThreadName;
  static constexpr const char* kFileName = "plan-stavby-";
  // The steps follow each other on the plan's own thread.
  static constexpr int kLeastThreads = 1;

  static Window& Open(TForm1& form) {
    Window& planner = testing_support::OpenPlanner(form);
    testing_support::TypeOwnBuildings(planner, "2500", "1600", "100");
    return planner;
  }
  static void UseOptions(Window& planner, quorvel::OrderedRunsOptions options) {
    planner.BuildPlanRuns().UseOptions(std::move(options));
  }

  static void ExpectTheShortRows(const Window& planner) {
    ASSERT_TRUE(planner.ShowsBuildPlan());
    ASSERT_EQ(planner.BuildPlanRows().size(), kShortRows);
    EXPECT_EQ(planner.BuildPlanRows()[0].Mix.Acres, 30000);
    EXPECT_EQ(planner.Chart->PowerLine->points().size(), static_cast<qsizetype>(kShortRows));
  }
  // Every acre from 10,000 to 500,000, a step that keeps every building
  // each, started, with its first rows in.
  static void StartLong(Window& planner) {
    testing_support::TypeRange(planner, "10000", "500000", "1");
    planner.ComputeButton->click();
    ASSERT_TRUE(planner.Runs().UnderWay());
    ASSERT_EVENTUALLY(!planner.BuildPlanRows().empty());
  }
  static std::size_t RowCount(const Window& planner) { return planner.BuildPlanRows().size(); }
  static std::int32_t FixedBuildingsOfTheFirstRow(const Window& planner) {
    return planner.BuildPlanRows().at(0).Mix.FixedBuildings;
  }
};

struct Comparison {
  using Window = ComparisonWindow;
  static constexpr const char* kTitle = "Srovnání";
  static constexpr Qt::Key kKey = Qt::Key_F3;
  static constexpr int kMenuPlace = 1;  // after the planner's
  static constexpr const char* kThreadName = quorvel::kComparisonThreadName;
  static constexpr const char* kFileName = "srovnani-";

  static Window& Open(TForm1& form) { return testing_support::OpenComparison(form); }
  static Window* Opened(const TForm1& form) { return LauncherOf<ComparisonWindow>(form)->Opened(); }
  static QWidget* OtherOpened(const TForm1& form) {
    return LauncherOf<PlannerWindow>(form)->Opened();
  }
  static QMenu* ContextMenu(const TForm1& form) {
    return LauncherOf<ComparisonWindow>(form)->ContextMenu();
  }
  static QWidget* FirstField(Window& comparison) {
    return comparison.KindButtons[3];  // "Všechno", chosen when the window opens
  }

  // The player's research answer beside the other, to their end.
  static void RunShort(Window& comparison) {
    testing_support::CompareAll(comparison, quorvel::ComparisonKind::Research);
  }
  static constexpr std::size_t kShortRows = 2;
  static void ExpectTheShortRows(const Window& comparison) {
    ASSERT_EQ(comparison.Rows().size(), kShortRows);
    EXPECT_EQ(comparison.Rows()[1].Settings.ScienceMode, quorvel::ResearchMode::ProducePoints);
    EXPECT_EQ(comparison.Chart->Labels().size(), static_cast<qsizetype>(kShortRows));
  }
  // The short run, the other research answer failing.
  static quorvel::OrderedRunsOptions FailingRuns() {
    quorvel::OrderedRunsOptions options;
    options.Run = [](const quorvel::OptimiserSettings& settings) {
      if (settings.ScienceMode == quorvel::ResearchMode::ProducePoints) {
        throw std::runtime_error("no memory left");
      }
      return quorvel::RunOptimiser(settings);
    };
    return options;
  }

  static void UseOptions(Window& comparison, quorvel::OrderedRunsOptions options) {
    comparison.Runs().UseOptions(std::move(options));
  }
  static constexpr int kLeastThreads = 2;

  // Every variant, with runs of a tenth of a second each, started, with its
  // first row in.
  static void StartLong(Window& comparison) {
    comparison.Runs().UseOptions(testing_support::LiteralComparisonRuns());
    comparison.ChooseKind(quorvel::ComparisonKind::All);
    comparison.ComputeButton->click();
    ASSERT_TRUE(comparison.Runs().UnderWay());
    ASSERT_EVENTUALLY(!comparison.Rows().empty());
  }
  static constexpr std::size_t kLongRows = 15;

  static std::size_t RowCount(const Window& comparison) { return comparison.Rows().size(); }
  static std::int32_t FixedBuildingsOfTheFirstRow(const Window& comparison) {
    return comparison.Rows().at(0).Outcome.Result.BestFixedBuildings;
  }

  static const std::vector<testing_support::SaveOf<Window>>& Saves() {
    static const std::vector<testing_support::SaveOf<Window>> saves{
        {&Window::SaveTableButton, &Window::SaveTable, "Uložit tabulku…", "Uložit tabulku",
         "CSV (*.csv)", ".csv", "Tabulku se nepodařilo uložit"}};
    return saves;
  }
};

using Windows = testing::Types<Planner, Comparison>;
// Their runs and saves: the planner's plans, its build plans and the
// comparison's.
using WindowsRunning = testing::Types<Planner, BuildPlanner, Comparison>;

}  // namespace companion

namespace testing_support {

// A main window with both windows attached, as the program's, at a land and
// with lairs that do not change with the clock.
class MainWindowWithCompanions : public testing::Test {
 protected:
  void SetUp() override {
    AttachCompanionWindows(form_);
    form_.SpinEdit1->SetValue(10000);
    form_.SpinEdit2->SetValue(150);  // the window draws its lairs from the clock
  }

  TForm1 form_;
};

}  // namespace testing_support
