// The heading of the result panel, "Takže ideální nastavení Tvýho 50k gubíku
// pro nejvěčí magickou sílu :", read whole at every land: the rest of the
// heading (Label23) starts where the land in thousands (Label22) ends, and
// stays at its stored place while the land has two digits.

#include <gtest/gtest.h>

#include "platform/label.h"
#include "platform/panel.h"
#include "row_names.h"
#include "window_fixture.h"

namespace {

constexpr QPoint kHeadingRestStored(232, 24);

quorvel::RunOutcome OutcomeAt(std::int32_t acres) {
  quorvel::RunOutcome outcome;
  outcome.Acres = acres;
  outcome.Result.BestPower = acres * 37;
  return outcome;
}

struct HeadingRow {
  const char* name;
  std::int32_t acres;
  const char* thousands;
  bool stored;  // Label23 at its stored place
};

QUORVEL_PRINT_ROWS_BY_NAME(HeadingRow)

class ResultHeading : public testing::TestWithParam<HeadingRow> {};

// The heading ends inside the panel, on one line.
void ExpectWithinThePanel(const TForm1& form) {
  EXPECT_LE(form.Label21->x() + form.Label21->width(), form.Label22->x());
  EXPECT_LE(form.Label23->x() + form.Label23->width(), form.Panel1->width());
  EXPECT_EQ(form.Label23->y(), form.Label22->y());
}

TEST_P(ResultHeading, TheRestOfTheHeadingFollowsTheLand) {
  TForm1 form;
  form.ShowRunResult(OutcomeAt(GetParam().acres));
  EXPECT_EQ(form.Label22->Caption(), QString::fromUtf8(GetParam().thousands));
  EXPECT_EQ(form.Label22->pos(), QPoint(216, 24));
  if (GetParam().stored) {
    EXPECT_EQ(form.Label23->pos(), kHeadingRestStored);
  } else {
    // Three digits: the rest starts where the land ends, covering none of it.
    EXPECT_EQ(form.Label23->x(), form.Label22->x() + form.Label22->width());
    EXPECT_GT(form.Label23->x(), kHeadingRestStored.x());
  }
  ExpectWithinThePanel(form);
}

INSTANTIATE_TEST_SUITE_P(Lands, ResultHeading,
                         testing::Values(HeadingRow{"TenThousand", 10000, "10", true},
                                         HeadingRow{"NinetyNineThousand", 99000, "99", true},
                                         HeadingRow{"HundredThousand", 100000, "100", false},
                                         HeadingRow{"FiveHundredThousand", 500000, "500", false}),
                         testing_support::NamedAfterRow());

TEST(ResultHeading, ASmallerLandAfterALargeOneBringsTheHeadingBack) {
  TForm1 form;
  form.ShowRunResult(OutcomeAt(500000));
  form.ShowRunResult(OutcomeAt(10000));
  EXPECT_EQ(form.Label22->Caption(), QStringLiteral("10"));
  EXPECT_EQ(form.Label23->pos(), kHeadingRestStored);
  ExpectWithinThePanel(form);
}

}  // namespace
