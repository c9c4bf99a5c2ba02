// A run's figures as a row of the sweep's CSV: the command line and the
// window's planner both write from here.

#include "formats/result_rows.h"

#include <gtest/gtest.h>

#include "optimiser/run_optimiser.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

TEST(ResultRows, TheHeaderNamesEveryFieldInOutputOrder) {
  EXPECT_EQ(CsvHeader(),
            "acres,power,mages,scientists,ley_lines,universities,libraries,houses,towers,labs,"
            "fixed_buildings,level,evaluations,thousands,ratio,found\n");
}

TEST(ResultRows, TheWorkedRunOfTenThousandAcres) {
  const RunOutcome outcome = RunOptimiser(testing_fixtures::FullRun(10000));
  EXPECT_EQ(CsvRow(outcome),
            "10000,369175,63269,2181,2500,1574,57,5075,628,17,150,2,19677,10,36.917,true\n");
  // A row keeps all the CSV needs: the same line without the run's history.
  EXPECT_EQ(CsvRow(RowOf(outcome)), CsvRow(outcome));
}

TEST(ResultRows, TakeTheBuildingsOfTheRunsLastLevel) {
  RunOutcome outcome;
  outcome.Acres = 20000;
  outcome.Level = 3;
  outcome.Result.BestLeyLines = {1, 2, 3, 4000};
  outcome.Result.BestUniversities = {5, 6, 7, 3000};
  outcome.Result.BestLibraries = {8, 9, 10, 200};
  const ResultRow row = RowOf(outcome);
  EXPECT_EQ(row.LeyLines, 4000);
  EXPECT_EQ(row.Universities, 3000);
  EXPECT_EQ(row.Libraries, 200);
  EXPECT_EQ(row.Level, 3);
}

// The zeros stay, so that every column keeps numbers; the mark tells them
// from a mix.
TEST(ResultRows, NoResultIsARowOfZerosWithItsLandMarkedNotFound) {
  RunOutcome none;
  none.Acres = 10500;
  EXPECT_FALSE(RowOf(none).HasResult());
  EXPECT_EQ(CsvRow(none), "10500,0,0,0,0,0,0,0,0,0,0,0,0,10,0,false\n");
}

// The mark is no figure: the planner's table, which shows the figures,
// keeps its columns.
TEST(ResultRows, TheMarkIsNoFigure) {
  for (const ResultField& field : ResultFields(ResultRow{})) {
    EXPECT_NE(field.Key, kFoundKey);
  }
}

}  // namespace
}  // namespace quorvel
