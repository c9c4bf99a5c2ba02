// What a comparison puts beside the player's settings and how its rows are
// named and saved: the variants of each kind in their order, duplicates left
// out, each labelled in the command line's option form; the CSV the command
// line prints and the window saves.

#include "formats/comparison_rows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "row_names.h"
#include "services/comparison_variants.h"
#include "settings/comparison_kinds.h"
#include "settings/settings_query.h"

namespace quorvel {
namespace {

// Settings written as a query, which keeps the rows short. The expected lists rely on what a query
// leaves out: without a race, missing facilities or research named, it gives a gin with all four
// facilities and no research.
GubSettings Gub(std::string_view query) {
  return settings::ReadSettingsQuery(query, settings::BadValues::Refused).Settings;
}

// Labels each variant by its difference from the first one, which must therefore be the player's
// own. The first is compared with itself and gets an empty label. An empty list gives no labels,
// as variants[0] is read only inside the loop.
std::vector<std::string> LabelsOf(const std::vector<GubSettings>& variants) {
  std::vector<std::string> labels;
  labels.reserve(variants.size());
  for (const GubSettings& variant : variants) labels.push_back(VariantLabel(variants[0], variant));
  return labels;
}

struct VariantList {
  const char* name;
  const char* settings;  // the player's, in the settings' query form
  ComparisonKind kind;
  std::vector<std::string> labels;  // the player's own first, empty
};

QUORVEL_PRINT_ROWS_BY_NAME(VariantList)

class ComparisonVariantLists : public testing::TestWithParam<VariantList> {};

TEST_P(ComparisonVariantLists, ComeInTheirOrderWithoutDuplicatesAfterThePlayersOwn) {
  const GubSettings own = Gub(GetParam().settings);
  const std::vector<GubSettings> variants = ComparisonVariants(own, GetParam().kind);
  // Stops the test here on an empty list, because the next line reads the first element.
  ASSERT_FALSE(variants.empty());
  EXPECT_EQ(variants[0], own);
  EXPECT_EQ(LabelsOf(variants), GetParam().labels);
  // Compares each pair once, by the settings themselves and not by their labels. The longest list
  // has 15 entries, which makes 105 pairs.
  for (std::size_t i = 0; i < variants.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(variants[i], variants[j]) << i << " " << j;
  }
}

// Eight races in the order of the races' table, with the gin left out because it is the player's
// own. The lists are compared element by element, so the order here matters.
const std::vector<std::string> kOtherRacesOfAGin = {"race=broucek", "race=lid",   "race=skret",
                                                    "race=trpos",   "race=hobit", "race=nekro",
                                                    "race=obr",     "race=efl"};

// Puts the empty label of the player's own row in front. The list is taken by value, so a shared
// constant passed in stays as it was.
std::vector<std::string> OwnThen(std::vector<std::string> labels) {
  labels.insert(labels.begin(), "");
  return labels;
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A facility variant flips one facility of the player's, and its label lists everything then
// missing, not just the change. With kanaly and norak missing, flipping kanaly builds it and
// leaves "without=norak", while flipping vodarna gives "without=kanaly,norak,vodarna". The variant
// with all four built comes last, as "without=", unless the player's own settings or a single flip
// already give it. The kind All puts races, facilities and research one after another and does not
// combine them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ComparisonVariantLists,
    testing::Values(
        VariantList{"RacesOfAGin", "acres=10000", ComparisonKind::Races,
                    OwnThen(kOtherRacesOfAGin)},
        VariantList{"RacesOfAnObrKeepTheTablesOrder", "acres=14550&race=obr", ComparisonKind::Races,
                    OwnThen({"race=gin", "race=broucek", "race=lid", "race=skret", "race=trpos",
                             "race=hobit", "race=nekro", "race=efl"})},
        VariantList{
            "FacilitiesAllPresentLeaveOutAllBuilt", "acres=10000", ComparisonKind::Facilities,
            OwnThen({"without=kanaly", "without=norak", "without=vodarna", "without=vodotok"})},
        VariantList{"FacilitiesOneMissingLeaveOutAllBuiltAsBuildingIt", "acres=10000&without=norak",
                    ComparisonKind::Facilities,
                    OwnThen({"without=kanaly,norak", "without=", "without=norak,vodarna",
                             "without=norak,vodotok"})},
        VariantList{"FacilitiesTwoMissing", "acres=500000&without=kanaly,norak",
                    ComparisonKind::Facilities,
                    OwnThen({"without=norak", "without=kanaly", "without=kanaly,norak,vodarna",
                             "without=kanaly,norak,vodotok", "without="})},
        VariantList{
            "FacilitiesAllMissing", "acres=10000&without=kanaly,norak,vodarna,vodotok",
            ComparisonKind::Facilities,
            OwnThen({"without=norak,vodarna,vodotok", "without=kanaly,vodarna,vodotok",
                     "without=kanaly,norak,vodotok", "without=kanaly,norak,vodarna", "without="})},
        VariantList{"ResearchOfAGubWithout", "acres=10000&research=no", ComparisonKind::Research,
                    OwnThen({"research=yes"})},
        VariantList{"ResearchOfAGubWith", "acres=10000&research=yes", ComparisonKind::Research,
                    OwnThen({"research=no"})},
        VariantList{
            "AllOnTheLargestLandWithTwoMissing", "acres=500000&without=kanaly,norak",
            ComparisonKind::All,
            OwnThen(Joined(kOtherRacesOfAGin,
                           {"without=norak", "without=kanaly", "without=kanaly,norak,vodarna",
                            "without=kanaly,norak,vodotok", "without=", "research=yes"}))},
        // The counts stay the player's in every variant, so no label names them.
        VariantList{
            "AllWithPresetHousesAndNonMagePeople",
            "acres=20000&preset-houses=3000&preset-economic=500&non-mage-people=5000",
            ComparisonKind::All,
            OwnThen(Joined(kOtherRacesOfAGin, {"without=kanaly", "without=norak", "without=vodarna",
                                               "without=vodotok", "research=yes"}))}),
    ::testing_support::NamedAfterRow());

// The window's answers other than "yes" all read as no research: the other
// answer is "yes", and the player's own row keeps the answer given.
TEST(ComparisonVariants, TheOtherAnswerToEveryAnswerButYesIsYes) {
  for (const ResearchMode mode :
       {ResearchMode::Other, ResearchMode::NoPoints, ResearchMode::HiddenAnswer}) {
    GubSettings own = Gub("acres=10000");
    // Set after the query is read, so that each mode reaches the variants exactly as the enum has
    // it.
    own.ScienceMode = mode;
    const std::vector<GubSettings> variants = ComparisonVariants(own, ComparisonKind::Research);
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0].ScienceMode, mode);
    EXPECT_EQ(variants[1].ScienceMode, ResearchMode::ProducePoints);
  }
}

TEST(ComparisonLabels, NameEveryChangeInTheTablesOrderJoinedByBlanks) {
  const GubSettings own = Gub("acres=10000&without=kanaly,norak");
  EXPECT_EQ(VariantLabel(own, own), "");
  // The label gives the variant's values, not the player's. Nothing is missing in the variant
  // while the player lacks two facilities, so "without=" stands with an empty value. The acres are
  // equal and are not named.
  EXPECT_EQ(VariantLabel(own, Gub("acres=10000&race=obr&research=yes")),
            "race=obr without= research=yes");
}

TEST(ComparisonKinds, AreReadByTheirKeysOnly) {
  // Goes both ways through the table, from key to kind and back, so two kinds sharing a key would
  // fail.
  for (const ComparisonKindName& name : kComparisonKindNames) {
    EXPECT_EQ(ComparisonKindByKey(name.Key), name.Kind) << name.Key;
    EXPECT_EQ(ComparisonKindKey(name.Kind), name.Key);
  }
  // Keys must match exactly: no empty text, other case, shortened key, trailing blank or
  // translated word is accepted.
  for (const char* text : {"", "Races", "race", "all ", "vše"}) {
    EXPECT_EQ(ComparisonKindByKey(text), std::nullopt) << text;
  }
  EXPECT_EQ(ComparisonKindsAccepted(), "one of races, facilities, research, all");
}

// A row as the comparison hands it over, with the figures of a mix.
ComparisonRow RowOfPower(std::size_t variant, const GubSettings& settings, std::int32_t power,
                         std::int32_t ownPower) {
  // The level and the index of the ley lines belong together: a row shows the figure of the level
  // reached, so 11 at index 1 appears in the CSV only because Level is 1. The universities and
  // libraries are left at 0.
  RunOutcome outcome;
  outcome.Acres = settings.Acres;
  outcome.Level = 1;
  outcome.Result.BestPower = power;
  outcome.Result.BestMages = 7;
  outcome.Result.BestLeyLines[1] = 11;
  // The player's power is all that the change columns need from this outcome.
  RunOutcome own;
  own.Result.BestPower = ownPower;
  return MakeComparisonRow(variant, settings, outcome, own);
}

TEST(ComparisonCsv, HasTheVariantThenASweepsColumnsThenTheChange) {
  // The header ends with its own newline, as each row does, so the whole CSV is made by joining
  // them.
  EXPECT_EQ(ComparisonCsvHeader(),
            "variant,acres,power,mages,scientists,ley_lines,universities,libraries,houses,towers,"
            "labs,fixed_buildings,level,evaluations,thousands,ratio,found,power_change,"
            "power_change_percent\n");
}

TEST(ComparisonCsv, QuotesALabelWithACommaAndLeavesTheChangeOfNoMixEmpty) {
  const GubSettings own = Gub("acres=10000");
  const GubSettings lost = Gub("acres=10000&without=kanaly,norak");
  // The leading comma follows the empty label of the player's own row. 10000 acres are 10
  // thousands, and the ratio is power by acres: 2000 / 10000 = 0.2.
  EXPECT_EQ(ComparisonCsvRow("", RowOfPower(0, own, 2000, 2000)),
            ",10000,2000,7,0,11,0,0,0,0,0,0,1,0,10,0.2,true,0,0.0\n");
  // A change of -1 against 2000 is -0.05 percent, written with one decimal as -0.1. The label is
  // quoted because its comma would otherwise split it into two columns.
  EXPECT_EQ(ComparisonCsvRow(VariantLabel(own, lost), RowOfPower(1, lost, 1999, 2000)),
            "\"without=kanaly,norak\",10000,1999,7,0,11,0,0,0,0,0,0,1,0,10,0.1999,true,-1,-0.1\n");
  // Power 0 means no mix: found is false and both change fields are empty, yet the other figures
  // are still written.
  EXPECT_EQ(ComparisonCsvRow("race=obr", RowOfPower(2, own, 0, 2000)),
            "race=obr,10000,0,7,0,11,0,0,0,0,0,0,1,0,10,0,false,,\n");
  // A quote inside a label is doubled and the label is wrapped in quotes; the 13 characters reach
  // to the comma after it.
  EXPECT_EQ(ComparisonCsvRow("say \"hi\"", RowOfPower(2, own, 0, 2000)).substr(0, 13),
            "\"say \"\"hi\"\"\",");
}

// The window keeps its rows sorted as its table shows them; what it saves
// is in the variants' order all the same, as the command line prints it.
TEST(ComparisonCsv, WholeIsInTheVariantsOrderWhateverTheRowsOrder) {
  const GubSettings own = Gub("acres=10000");
  const GubSettings obr = Gub("acres=10000&race=obr");
  const std::vector<ComparisonRow> shown = {RowOfPower(1, obr, 3000, 2000),
                                            RowOfPower(0, own, 2000, 2000)};
  EXPECT_EQ(ComparisonCsv(shown), ComparisonCsvHeader() + ComparisonCsvRow("", shown[1]) +
                                      ComparisonCsvRow("race=obr", shown[0]));
  // Labels are differences from the player's row, variant 0. A list holding only variant 1 has
  // nothing to compare with, and neither has an empty one, so both throw.
  EXPECT_THROW(ComparisonCsv({shown[0]}), std::invalid_argument);
  EXPECT_THROW(ComparisonCsv({}), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
