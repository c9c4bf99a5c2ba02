// The coarse-to-fine search: a coarse grid with a step of a hundredth of the
// land, then levels that divide the step by ten and search 21 grid points per
// building kind around the previous level's best mix, down to a step of 1.

#include "tvlakno.h"

namespace quorvel {
namespace {

constexpr Extended kStepShareOfLand = 0.01L;
constexpr Extended kFirstUniversityShare = 0.1L;
constexpr Extended kLibraryShare = 0.05L;
constexpr std::int32_t kWindowHalfWidth = 10;
constexpr std::int32_t kCandidatesPerRefinementLevel = 21 * 21 * 21;

std::int32_t StepForLand(std::int32_t acres) {
  const std::int32_t step = Round(static_cast<Extended>(acres) * kStepShareOfLand);
  // Fewer than 51 acres give no grid step and a negative land a negative one:
  // neither has building counts to search.
  if (step < 1) throw ArithmeticError("no grid step for this land");
  return step;
}

std::int32_t NextStep(std::int32_t step) {
  const std::int32_t next = Round(static_cast<Extended>(step) * kOneTenth);
  return next < 1 ? 1 : next;
}

std::int32_t IndexFor(Extended buildings, std::int32_t step) {
  return Round(Divide(buildings, static_cast<Extended>(step)));
}

std::int32_t BuildingsAt(std::int32_t step, std::int64_t index) {
  return CheckedInt32(step * index);
}

}  // namespace

void tVlakno::CoarseToFineSearch() {
  // Preparation.
  EvaluationsExpected = 0;
  EvaluationsDone = 0;
  SetCoarseWindow();
  Acres = settings_.Acres();
  Step = StepForLand(Acres);
  Level = 0;
  EvaluationsExpected = CountExpectedEvaluations();

  // Start of the search: what stays fixed for the whole run.
  Acres = settings_.Acres();
  Step = StepForLand(Acres);
  std::int64_t fixed = settings_.DragonLairs();
  // Negative lairs (typed into the window, not yet clamped) describe no gub;
  // the search would take them for extra land and build on it.
  if (fixed < 0) {
    ForgetResult();
    return;
  }
  if (settings_.UsePresetBuildings()) fixed += settings_.PresetEconomicBuildings();
  FixedBuildings = CheckedInt32(fixed);
  Result.BestPower = 0;
  const Extended scienceFactor = settings_.ScienceFactor().Widen();
  ScienceDemand =
      ResearchDemand(Acres, scienceFactor, IsResearchMode(settings_.ScienceMode().c_str()));
  Level = 0;

  SearchLevel(CoarseLeyLineIndices(), CoarseUniversityIndices(), CoarseLibraryIndices(), false);

  while (Step > 1) {
    // A level without a sound mix leaves nothing to refine around; searching
    // around zero would only offer negative building counts.
    if (Result.BestPower == 0) break;
    ++Level;
    Result.BestPower = 0;
    Step = NextStep(Step);
    SearchLevel(RefinementWindow(Result.BestLeyLines[Level - 1]),
                RefinementWindow(Result.BestUniversities[Level - 1]),
                RefinementWindow(Result.BestLibraries[Level - 1]), true);
  }
  if (Result.BestPower == 0) ForgetResult();
}

void tVlakno::SetCoarseWindow() {
  // Each fraction tests the acre bonus afresh; only a bonus above 1 (the
  // beetles) opens the wide window.
  LeyLinesFromFraction =
      Real48::FromExtended(settings_.PeoplePerAcreBonus().Widen() > 1.0L ? 0.3L : 0.15L);
  LeyLinesToFraction =
      Real48::FromExtended(settings_.PeoplePerAcreBonus().Widen() > 1.0L ? 0.75L : 0.35L);
  UniversitiesToFraction =
      Real48::FromExtended(settings_.PeoplePerAcreBonus().Widen() > 1.0L ? 0.5L : 0.2L);
}

tVlakno::IndexRange tVlakno::CoarseLeyLineIndices() const {
  return {IndexFor(LeyLinesFromFraction.Widen() * static_cast<Extended>(Acres), Step),
          IndexFor(LeyLinesToFraction.Widen() * static_cast<Extended>(Acres), Step)};
}

tVlakno::IndexRange tVlakno::CoarseUniversityIndices() const {
  return {IndexFor(static_cast<Extended>(Acres) * kFirstUniversityShare, Step),
          IndexFor(UniversitiesToFraction.Widen() * static_cast<Extended>(Acres), Step)};
}

tVlakno::IndexRange tVlakno::CoarseLibraryIndices() const {
  return {1, IndexFor(static_cast<Extended>(Acres) * kLibraryShare, Step)};
}

tVlakno::IndexRange tVlakno::RefinementWindow(std::int32_t centre) const {
  const std::int64_t halfWidth = std::int64_t{kWindowHalfWidth} * Step;
  return {IndexFor(static_cast<Extended>(CheckedInt32(centre - halfWidth)), Step),
          IndexFor(static_cast<Extended>(CheckedInt32(centre + halfWidth)), Step)};
}

std::int32_t tVlakno::CountExpectedEvaluations() {
  // The coarse pass adds, for every ley-line and university index, its
  // number of library indices; each refinement level adds a full window.
  std::int64_t expected = CoarseLeyLineIndices().Count() * CoarseUniversityIndices().Count() *
                          CoarseLibraryIndices().Count();
  while (Step > 1) {
    ++Level;
    Step = NextStep(Step);
    expected += kCandidatesPerRefinementLevel;
  }
  return CheckedInt32(expected);
}

void tVlakno::SearchLevel(const IndexRange& leyLines, const IndexRange& universities,
                          const IndexRange& libraries, bool libraryIndexMustBePositive) {
  for (std::int64_t i = leyLines.First; i <= leyLines.Last; ++i) {
    for (std::int64_t j = universities.First; j <= universities.Last; ++j) {
      for (std::int64_t k = libraries.First; k <= libraries.Last; ++k) {
        StopIfTerminated();
        const BuildingMix mix{BuildingsAt(Step, i), BuildingsAt(Step, j), BuildingsAt(Step, k)};
        const bool defined = EvaluateAt(mix);
        CountAndReportProgress();
        // Ties keep the earlier candidate; negative houses or mages are no
        // buildable mix, and a refinement level never keeps zero libraries.
        if (defined && Power > Result.BestPower && Houses >= 0 && Mages >= 0 &&
            (!libraryIndexMustBePositive || k > 0)) {
          Record(mix, ScientistsNeeded);
        }
      }
    }
  }
}

bool tVlakno::EvaluateAt(const BuildingMix& mix) {
  try {
    const Evaluation e = EvaluateCandidate(ReadCandidateSettings(), mix, method_);
    Houses = e.Houses;
    Population = e.Population;
    ScienceOutput = e.ScienceOutput;
    ScientistCount = e.ScientistCount;
    ScientistsNeeded = e.ScientistsNeeded;
    Mages = e.Mages;
    Power = e.Power;
    return true;
  } catch (const ArithmeticError&) {
    // Undefined for this candidate only (extreme non-mage people, say): it is
    // counted like every other candidate but never kept.
    return false;
  }
}

}  // namespace quorvel
