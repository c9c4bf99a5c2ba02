// The search that keeps every building against the search it stands for:
// every mix that keeps the gub's buildings and houses, evaluated one by one
// in the order of ties, on lands from 10,000 to 12,000 acres grown by up to
// 100, for every race and both research answers (and with no lairs, or a
// thousand and people who are no mages), from mixes that leave room
// on every side and mixes that press against one of the bounds. The same
// power, the same mix.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "optimiser/candidate_evaluator.h"
#include "optimiser/gub_settings.h"
#include "optimiser/run_optimiser.h"
#include "row_names.h"
#include "services/kept_buildings_search.h"
#include "services/mix_evaluation.h"

namespace quorvel {
namespace {

struct ProofRow {
  const char* name;
  Race race;
  ResearchMode research;
  std::int32_t lairs = kDefaultDragonLairs;
  std::int32_t nonMagePeople = 0;  // the switch on where above 0
};

QUORVEL_PRINT_ROWS_BY_NAME(ProofRow)

struct Exhaustive {
  std::optional<BuildingMix> Mix;
  std::int32_t Power = 0;
};

std::optional<Evaluation> Model(const CandidateSettings& settings, const BuildingMix& mix) {
  try {
    return EvaluateCandidate(settings, mix, ScientistsCountMethod::Fast);
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

// Every mix that keeps everything, fewest buildings first, then fewest
// universities, then fewest libraries; only a greater power replaces the
// best, so the first of equal powers stays.
Exhaustive EveryMix(const CandidateSettings& settings, const KeptBuildings& kept) {
  const BuildingMix& k = kept.Buildings;
  const std::int32_t houses = std::max(kept.Houses, 0);
  Exhaustive best;
  for (std::int32_t total = k.LeyLines + k.Universities + k.Libraries;; ++total) {
    const std::optional<Evaluation> any = Model(settings, {total, 0, 0});
    if (!any || any->Houses < houses) break;
    for (std::int32_t u = k.Universities; u <= total - k.LeyLines - k.Libraries; ++u) {
      for (std::int32_t l = k.Libraries; l <= total - k.LeyLines - u; ++l) {
        const BuildingMix mix{total - u - l, u, l};
        const std::optional<Evaluation> e = Model(settings, mix);
        if (!e || e->Houses < houses || e->Mages < 0 || e->Power <= best.Power) continue;
        best = {mix, e->Power};
      }
    }
  }
  return best;
}

// The mixes a player grows from on a land: the best one, and ones that
// press against a bound of the mixes that keep them (no libraries, too many
// universities, too many ley lines, few buildings of any kind).
std::vector<BuildingMix> PlayersMixes(const BuildingMix& best) {
  return {best,
          {best.LeyLines + best.Libraries, best.Universities, 0},
          {best.LeyLines - best.Universities / 4, best.Universities * 5 / 4, best.Libraries},
          {best.LeyLines * 6 / 5, best.Universities - best.LeyLines / 5, best.Libraries},
          {best.LeyLines / 10, best.Universities / 10, best.Libraries / 10 + 1}};
}

class KeptBuildingsProof : public testing::TestWithParam<ProofRow> {};

TEST_P(KeptBuildingsProof, FindsWhatEvaluatingEveryMixThatKeepsEverythingFinds) {
  constexpr std::array<std::int32_t, 11> kLands{10000, 10001, 10150, 10377, 10500, 10999,
                                                11000, 11250, 11549, 11800, 12000};
  constexpr std::array<std::int32_t, 6> kGrowths{0, 1, 2, 13, 50, 100};
  int cases = 0;
  for (const std::int32_t acres : kLands) {
    GubSettings gub;
    gub.Acres = acres;
    gub.Race = GetParam().race;
    gub.ScienceMode = GetParam().research;
    gub.DragonLairs = GetParam().lairs;
    gub.UseNonMagePeople = GetParam().nonMagePeople > 0;
    gub.NonMagePeople = GetParam().nonMagePeople;
    const OptimiserSettings from = ForRun(gub);
    const RunOutcome best = RunOptimiser(from);
    ASSERT_TRUE(best.HasResult()) << acres;
    for (const BuildingMix& own : PlayersMixes(MixOf(best))) {
      const std::optional<Evaluation> standing = Model(CandidateSettingsOf(from), own);
      ASSERT_TRUE(standing.has_value());
      const KeptBuildings kept{own, standing->Houses};
      for (const std::int32_t growth : kGrowths) {
        OptimiserSettings to = from;
        to.Acres = acres + growth;
        const CandidateSettings settings = CandidateSettingsOf(to);
        const Exhaustive expected = EveryMix(settings, kept);
        const std::string where = std::to_string(acres) + " + " + std::to_string(growth) +
                                  " acres keeping " + std::to_string(own.LeyLines) + " " +
                                  std::to_string(own.Universities) + " " +
                                  std::to_string(own.Libraries);
        // With the seeds the growth passes and without any: the answer
        // does not depend on where the search starts.
        const std::array<BuildingMix, 2> seeds{own, MixOf(best)};
        for (const bool seeded : {true, false}) {
          const KeptBuildingsBest found = BestKeepingBuildings(
              settings, kept,
              seeded ? std::span<const BuildingMix>(seeds) : std::span<const BuildingMix>());
          ASSERT_EQ(found.Mix.has_value(), expected.Mix.has_value()) << where;
          if (!found.Mix) continue;
          EXPECT_EQ(found.Figures.Power, expected.Power) << where;
          EXPECT_EQ(*found.Mix, *expected.Mix) << where << ": not the first of its power";
        }
        ++cases;
      }
    }
  }
  EXPECT_EQ(cases, static_cast<int>(kLands.size() * kGrowths.size() * 5));
}

INSTANTIATE_TEST_SUITE_P(
    SmallLands, KeptBuildingsProof,
    testing::Values(ProofRow{"Gin", Race::Gin, ResearchMode::NoPoints},
                    ProofRow{"GinResearch", Race::Gin, ResearchMode::ProducePoints},
                    ProofRow{"Broucek", Race::Broucek, ResearchMode::NoPoints},
                    ProofRow{"BroucekResearch", Race::Broucek, ResearchMode::ProducePoints},
                    ProofRow{"Lid", Race::Lid, ResearchMode::NoPoints},
                    ProofRow{"LidResearch", Race::Lid, ResearchMode::ProducePoints},
                    ProofRow{"Skret", Race::Skret, ResearchMode::NoPoints},
                    ProofRow{"SkretResearch", Race::Skret, ResearchMode::ProducePoints},
                    ProofRow{"Trpos", Race::Trpos, ResearchMode::NoPoints},
                    ProofRow{"TrposResearch", Race::Trpos, ResearchMode::ProducePoints},
                    ProofRow{"Hobit", Race::Hobit, ResearchMode::NoPoints},
                    ProofRow{"HobitResearch", Race::Hobit, ResearchMode::ProducePoints},
                    ProofRow{"Nekro", Race::Nekro, ResearchMode::NoPoints},
                    ProofRow{"NekroResearch", Race::Nekro, ResearchMode::ProducePoints},
                    ProofRow{"Obr", Race::Obr, ResearchMode::NoPoints},
                    ProofRow{"ObrResearch", Race::Obr, ResearchMode::ProducePoints},
                    ProofRow{"Efl", Race::Efl, ResearchMode::NoPoints},
                    ProofRow{"EflResearch", Race::Efl, ResearchMode::ProducePoints},
                    ProofRow{"GinWithoutLairs", Race::Gin, ResearchMode::NoPoints, 0},
                    ProofRow{"ObrResearchManyLairsAndNonMagePeople", Race::Obr,
                             ResearchMode::ProducePoints, 1000, 20000}),
    ::testing_support::NamedAfterRow());

}  // namespace
}  // namespace quorvel
