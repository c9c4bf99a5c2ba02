// "Optimalizuj" as a player presses it: the run layout, the gauge, and the
// result panel's figures; also runs overlapping, settings changed during a
// run, and the window going away while a run is under way.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "row_names.h"

#include <algorithm>
#include <functional>

#include "app/window/greeting_texts.h"
#include "optimiser/run_optimiser.h"
#include "paused_settings.h"
#include "platform/decimal_separator.h"
#include "platform/gauge.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "polling.h"
#include "window_fixture.h"

namespace {

using quorvel::EvaluationMethod;

// The decimal separator of a locale of the test's choosing.
class SeparatorIs {
 public:
  // The source is installed first and the refresh follows it, so that the refresh has the new
  // source to read. The lambda keeps its own copy of the separator, since the caller's string may
  // be a temporary that is gone by the time the source is asked.
  explicit SeparatorIs(const std::string& separator) {
    platform::SetDecimalSeparatorSource([separator] { return separator; });
    platform::RefreshDecimalSeparator();
  }
  ~SeparatorIs() {
    // Undoes the constructor in the same order, so that a separator chosen by one test does not
    // reach the next. The object must therefore outlive the labels' checks in its test.
    platform::SetDecimalSeparatorSource({});
    platform::RefreshDecimalSeparator();
  }
};

std::string Text(const platform::TLabel* label) { return label->Caption().toStdString(); }

// The default of 150 lairs is the number Reference() uses; a test that passes another number can't
// compare its window with Reference().
void SetLand(TForm1& form, std::int32_t acres, std::int32_t lairs = 150) {
  form.SpinEdit1->SetValue(acres);
  form.SpinEdit2->SetValue(lairs);
}

// An outcome filled in by hand lets a test drive ShowRunResult without any run. Fields not set
// here keep the defaults of RunOutcome.
quorvel::RunOutcome Outcome(std::int32_t power, std::int32_t acres) {
  quorvel::RunOutcome outcome;
  outcome.Result.BestPower = power;
  outcome.Acres = acres;
  return outcome;
}

// Figures of a run made without the window, to compare the window with.
quorvel::RunOutcome Reference(std::int32_t acres, quorvel::Race race = quorvel::Race::Gin) {
  // Acres, lairs and race must match what the window is set to, or the figures differ for reasons
  // that have nothing to do with the window. The facilities are left as a default Facilities
  // object gives them.
  quorvel::OptimiserSettings s;
  s.Acres = acres;
  s.DragonLairs = 150;
  s.Coefficients = quorvel::AdjustedRaceCoefficients(race, quorvel::Facilities{});
  return quorvel::RunSynchronously(quorvel::FixedOptimiserInputs(s));
}

TEST(RunControl, ARunOfTenThousandAcresShowsTheWorkedFigures) {
  // Has to stand before the result is shown: the ratio below is expected with a comma.
  SeparatorIs czech(",");
  TForm1 form;
  SetLand(form, 10000);
  form.BitBtn1->click();
  // Everything up to the wait is read straight after the press, while the result is still to come,
  // so these lines see the layout of a run under way.
  EXPECT_FALSE(form.Panel2->isHidden());
  EXPECT_TRUE(form.Panel1->isHidden());
  EXPECT_EQ(form.ClientHeight(), 500);
  EXPECT_EQ(form.ClientWidth(), 500);
  for (const platform::TLabel* footer : {form.Label19, form.Label43, form.Label44}) {
    EXPECT_EQ(footer->y(), 480);
  }
  // The two buttons share one row without a gap: the first ends at 8 + 242 = 250, where the second
  // starts, and that one ends at 492, leaving 8 on either side of the 500 wide window.
  EXPECT_EQ(form.BitBtn1->geometry(), QRect(8, 150, 242, 25));
  EXPECT_EQ(form.BitBtn2->geometry(), QRect(250, 150, 242, 25));

  ASSERT_EVENTUALLY(!form.Panel1->isHidden());
  EXPECT_TRUE(form.Panel2->isHidden());
  EXPECT_TRUE(form.Panel3->isHidden());
  EXPECT_EQ(form.Gauge1->Progress(), 100);
  // Label36 is power per acre: 369175 / 10000 = 36.9175, cut after five digits to 36,917. Rounding
  // up would give 36,918.
  const std::pair<const platform::TLabel*, const char*> figures[] = {
      {form.Label2, "63269"},    {form.Label3, "2181"}, {form.Label4, "2500"},
      {form.Label5, "1574"},     {form.Label7, "5075"}, {form.Label6, "57"},
      {form.Label8, "628"},      {form.Label9, "17"},   {form.Label10, "150"},
      {form.Label1, "369175 ."}, {form.Label22, "10"},  {form.Label36, "1:36,917 ."}};
  for (const auto& [label, expected] : figures) EXPECT_EQ(Text(label), expected);
  // The greeting depends on the clock, which this test leaves running, so only its membership in
  // the list can be checked.
  EXPECT_NE(std::find(GreetingTexts.begin(), GreetingTexts.end(), Text(form.Label20)),
            GreetingTexts.end())
      << Text(form.Label20);
}

TEST(RunControl, TwoPressesInTheSameMillisecondPickTheSameGreeting) {
  // With the clock held at one instant both presses see the same time. Label20 is read right after
  // each press, and the second press doesn't wait for the first run to end.
  testing_support::ClockAt noon(12, 0, 0, 0);
  TForm1 form;
  SetLand(form, 10000);
  form.BitBtn1->click();
  const std::string first = Text(form.Label20);
  form.BitBtn1->click();
  EXPECT_EQ(Text(form.Label20), first);
  EXPECT_EVENTUALLY(form.RunsUnderWay() == 0);
}

struct RatioRow {
  const char* name;
  std::int32_t power, acres;
  const char* separator;
  const char* shown;
};

QUORVEL_PRINT_ROWS_BY_NAME(RatioRow)

class RatioLabel : public testing::TestWithParam<RatioRow> {};

TEST_P(RatioLabel, ShowsTheCutRatioWithTheLocalesSeparator) {
  SeparatorIs separator(GetParam().separator);
  TForm1 form;
  form.ShowRunResult(Outcome(GetParam().power, GetParam().acres));
  EXPECT_EQ(Text(form.Label36), GetParam().shown);
}

// The ratio keeps at most five digits and drops the rest: 1000000 / 30000 gives 33,333 and 493827
// / 50000 = 9.87654 gives 9,8765. A whole ratio such as 5000000 / 40000 = 125 shows no separator
// at all.
INSTANTIATE_TEST_SUITE_P(Examples, RatioLabel,
                         testing::Values(RatioRow{"Czech39", 1968900, 50000, ",", "1:39,378 ."},
                                         RatioRow{"Czech33", 1000000, 30000, ",", "1:33,333 ."},
                                         RatioRow{"Czech9", 493827, 50000, ",", "1:9,8765 ."},
                                         RatioRow{"Czech125", 5000000, 40000, ",", "1:125 ."},
                                         RatioRow{"CzechZero", 0, 10000, ",", "1:0 ."},
                                         RatioRow{"FullStop39", 1968900, 50000, ".", "1:39.378 ."},
                                         RatioRow{"FullStop9", 493827, 50000, ".", "1:9.8765 ."},
                                         // Below a ten-thousandth: the exponent stays.
                                         RatioRow{"CzechExponent", 10, 300000, ",",
                                                  "1:3,3333E-5 ."}),
                         testing_support::NamedAfterRow());

// No separator is chosen here because neither expected text contains one.
TEST(RunControl, APowerOfZeroShowsZeroAndARatioOfZero) {
  TForm1 form;
  form.ShowRunResult(Outcome(0, 10000));
  EXPECT_EQ(Text(form.Label1), "0 .");
  EXPECT_EQ(Text(form.Label36), "1:0 .");
}

struct ThousandsRow {
  const char* name;
  std::int32_t acres;
  const char* shown;
};

QUORVEL_PRINT_ROWS_BY_NAME(ThousandsRow)

class ThousandsLabel : public testing::TestWithParam<ThousandsRow> {};

TEST_P(ThousandsLabel, ShowsTheLandInThousands) {
  TForm1 form;
  form.ShowRunResult(Outcome(1, GetParam().acres));
  EXPECT_EQ(Text(form.Label22), GetParam().shown);
}

// An exact half goes to the even thousand: 10.5 becomes 10, while 17.5 becomes 18. Anything past
// the half goes up, as 10.501 does to 11.
INSTANTIATE_TEST_SUITE_P(Sizes, ThousandsLabel,
                         testing::Values(ThousandsRow{"JustBelowAHalf", 10499, "10"},
                                         ThousandsRow{"TenAndAHalfGoesDown", 10500, "10"},
                                         ThousandsRow{"JustAboveAHalf", 10501, "11"},
                                         ThousandsRow{"SeventeenAndAHalfGoesUp", 17500, "18"},
                                         ThousandsRow{"UpToFiveHundred", 499600, "500"}),
                         testing_support::NamedAfterRow());

struct ResearchRow {
  const char* name;
  const char* answer;  // typed into the research dialog
  std::int32_t labs;
  const char* leyLines;
  const char* labsShown;
};

QUORVEL_PRINT_ROWS_BY_NAME(ResearchRow)

class ResearchAnswerOnDisplay : public testing::TestWithParam<ResearchRow> {};

TEST_P(ResearchAnswerOnDisplay, AltersLeyLinesAndLabsOnlyForTheHiddenAnswer) {
  testing_support::ScriptedDialogs dialogs;
  TForm1 form;
  // The answer is scripted before the press, because the press is what asks for it.
  dialogs.Answer(QString::fromUtf8(GetParam().answer));
  form.BitBtn3->click();
  quorvel::RunOutcome outcome = Outcome(1, 10000);
  outcome.Result.BestLeyLines[0] = 100;
  outcome.Result.BestLabs = GetParam().labs;
  form.ShowRunResult(outcome);
  EXPECT_EQ(Text(form.Label4), GetParam().leyLines);
  EXPECT_EQ(Text(form.Label9), GetParam().labsShown);
}

INSTANTIATE_TEST_SUITE_P(Answers, ResearchAnswerOnDisplay,
                         testing::Values(ResearchRow{"HiddenOddLabs", "Vrok", 7, "90", "18"},
                                         ResearchRow{"HiddenFiveLabs", "vrok", 5, "92", "12"},
                                         ResearchRow{"Research", "ano", 7, "100", "7"},
                                         ResearchRow{"NoResearch", "ne", 7, "100", "7"},
                                         ResearchRow{"CodeTypedIn", "1", 7, "100", "7"}),
                         testing_support::NamedAfterRow());

TEST(RunControl, ASecondPressDuringARunLeavesTheResultOfTheRunThatEndsLast) {
  TForm1 form;
  auto settings = std::make_shared<testing_support::PausedSettings>(1000);
  form.UseRunSettings(settings);
  SetLand(form, 30000);
  form.BitBtn1->click();
  ASSERT_EVENTUALLY(settings->Paused());  // the first run holds at its 1,000th candidate

  // The first run is still held, so this smaller land is free to finish ahead of it.
  SetLand(form, 10000);
  form.BitBtn1->click();
  ASSERT_EVENTUALLY(!form.Panel1->isHidden());
  EXPECT_EQ(Text(form.Label1), "369175 .");  // the second run ended first
  EXPECT_EQ(Text(form.Label22), "10");

  settings->Resume();
  const quorvel::RunOutcome longer = Reference(30000);
  // Panel1 is already in view from the second run, so its visibility can't tell when the first
  // run's result arrives; the land in thousands changing from 10 to 30 does.
  ASSERT_EVENTUALLY(Text(form.Label22) == "30");
  EXPECT_EQ(Text(form.Label1), std::to_string(longer.Result.BestPower) + " .");
  EXPECT_EQ(Text(form.Label2), std::to_string(longer.Result.BestMages));
  EXPECT_EQ(Text(form.Label4), std::to_string(longer.LeyLines()));
  EXPECT_EVENTUALLY(form.RunsUnderWay() == 0);
}

TEST(RunControl, ARaceChosenDuringARunTakesEffectFromTheNextCandidate) {
  TForm1 form;
  form.BitBtn2->click();
  // The coarse pass of this land is its first 1,155 candidates: held at the
  // 5,000th, every later candidate counts with the giants' coefficients.
  auto settings = std::make_shared<testing_support::PausedSettings>(5000);
  form.UseRunSettings(settings);
  SetLand(form, 50000);
  form.BitBtn1->click();
  ASSERT_EVENTUALLY(settings->Paused());
  form.RadioButton8->click();
  settings->Resume();
  ASSERT_EVENTUALLY(!form.Panel1->isHidden());
  // The run mixes two races, so no reference run gives its exact power; an all-Gin run serves as
  // the upper bound. std::stoi stops at the space before the full stop in Label1.
  const std::int32_t gin = Reference(50000).Result.BestPower;
  EXPECT_LT(std::stoi(Text(form.Label1)), gin);  // giants' mages are weaker
}

TEST(RunControl, ARunWithPresetHousesLeavesTheGaugeWhereItWas) {
  TForm1 form;
  SetLand(form, 10000);
  form.BitBtn1->click();
  ASSERT_EVENTUALLY(!form.Panel1->isHidden());
  // The gauge must stand at 100 before the preset run: a reset to zero or any movement would then
  // show in the checks that follow.
  ASSERT_EQ(form.Gauge1->Progress(), 100);

  form.BitBtn2->click();
  form.CheckBox6->click();
  SetLand(form, 50000);
  // Both presets can be found again in the result: the 10000 houses in Label7, and the 1000
  // economic buildings added to the 150 lairs in Label10.
  form.SpinEdit3->SetValue(10000);
  form.SpinEdit4->SetValue(1000);
  form.BitBtn1->click();
  EXPECT_EQ(form.Gauge1->Progress(), 100);
  ASSERT_EVENTUALLY(Text(form.Label1) == "1665572 .");
  EXPECT_EQ(form.Gauge1->Progress(), 100);
  EXPECT_EQ(Text(form.Label4), "22840");
  EXPECT_EQ(Text(form.Label5), "12265");
  EXPECT_EQ(Text(form.Label7), "10000");
  EXPECT_EQ(Text(form.Label10), "1150");  // the lairs with the economic buildings
}

TEST(RunControl, TheWindowGoingAwayDuringARunStopsTheRunAndWaitsForIt) {
  // Held by pointer so that the test can destroy the window at a chosen moment, in the middle of
  // the run.
  auto form = std::make_unique<TForm1>();
  SetLand(*form, 500000);
  form->RunEvaluation = EvaluationMethod::Literal;  // many seconds
  form->BitBtn1->click();
  // Progress of at least 1 proves that the run is truly working before the window is destroyed;
  // without this wait the test might only cover a run that had hardly begun.
  ASSERT_EVENTUALLY(form->Gauge1->Progress() >= 1);
  EXPECT_EQ(form->RunsUnderWay(), 1);
  // Returns once the run has stopped and been waited for; under the
  // sanitizers a run still touching the window would be reported.
  form.reset();
}

}  // namespace
