#include "coarse_to_fine_search.h"

#include <array>
#include <type_traits>
#include <utility>

#include "arithmetic/decimal_constants.h"
#include "arithmetic/real48.h"
#include "best_mix.h"
#include "candidate_evaluator.h"
#include "candidate_filter.h"
#include "progress_counter.h"

namespace quorvel {
namespace {

constexpr Extended kStepShareOfLand = nearest::k0_01;
constexpr Extended kFirstUniversityShare = nearest::k0_1;
constexpr Extended kLibraryShare = nearest::k0_05;
constexpr Extended kStepShareOfLastStep = nearest::k0_1;
constexpr std::int32_t kWindowHalfWidth = 10;
constexpr std::int32_t kCandidatesPerRefinementLevel = 21 * 21 * 21;

// Settings that describe no gub at all: the run ends with "no result".
struct RefusedSettings {};

struct IndexRange {
  std::int64_t First = 0;
  std::int64_t Last = -1;
  std::int64_t Count() const { return Last >= First ? Last - First + 1 : 0; }
};

// The shares of the land the coarse pass covers, held as 48-bit reals.
struct CoarseWindow {
  Real48 LeyLinesFromFraction;
  Real48 LeyLinesToFraction;
  Real48 UniversitiesToFraction;
};

std::int32_t StepForLand(std::int32_t acres) {
  const std::int32_t step = Round(Extended(acres) * kStepShareOfLand);
  // Fewer than 51 acres give no grid step and a negative land a negative one:
  // neither has building counts to search.
  if (step < 1) throw RefusedSettings{};
  return step;
}

std::int32_t NextStep(std::int32_t step) {
  const std::int32_t next = Round(Extended(step) * kStepShareOfLastStep);
  return next < 1 ? 1 : next;
}

std::int32_t IndexFor(Extended buildings, std::int32_t step) {
  return Round(Divide(buildings, Extended(step)));
}

std::int32_t BuildingsAt(std::int32_t step, std::int64_t index) {
  return CheckedInt32(step * index);
}

IndexRange CoarseLeyLineIndices(const CoarseWindow& window, std::int32_t acres, std::int32_t step) {
  return {IndexFor(window.LeyLinesFromFraction.Widen() * Extended(acres), step),
          IndexFor(window.LeyLinesToFraction.Widen() * Extended(acres), step)};
}

IndexRange CoarseUniversityIndices(const CoarseWindow& window, std::int32_t acres,
                                   std::int32_t step) {
  return {IndexFor(Extended(acres) * kFirstUniversityShare, step),
          IndexFor(window.UniversitiesToFraction.Widen() * Extended(acres), step)};
}

IndexRange CoarseLibraryIndices(std::int32_t acres, std::int32_t step) {
  return {1, IndexFor(Extended(acres) * kLibraryShare, step)};
}

// The 21 indices around a building count of the previous level.
IndexRange RefinementWindow(std::int32_t centre, std::int32_t step) {
  const std::int64_t halfWidth = std::int64_t{kWindowHalfWidth} * step;
  return {IndexFor(Extended(CheckedInt32(centre - halfWidth)), step),
          IndexFor(Extended(CheckedInt32(centre + halfWidth)), step)};
}

// The candidates a run on this land will evaluate: for every coarse ley-line
// and university index its library indices, then a full window per level.
std::int32_t ExpectedEvaluations(const CoarseWindow& window, std::int32_t acres,
                                 std::int32_t step) {
  std::int64_t expected = CoarseLeyLineIndices(window, acres, step).Count() *
                          CoarseUniversityIndices(window, acres, step).Count() *
                          CoarseLibraryIndices(acres, step).Count();
  for (std::int32_t s = step; s > 1; s = NextStep(s)) expected += kCandidatesPerRefinementLevel;
  return CheckedInt32(expected);
}

template <class Source>
class CoarseToFine {
 public:
  CoarseToFine(const Source& settings, RunObserver& observer, EvaluationMethod method)
      : settings_(settings),
        observer_(observer),
        progress_(observer),
        filtered_(method == EvaluationMethod::Filtered),
        evaluator_(method == EvaluationMethod::Literal ? ScientistsCountMethod::Literal
                                                       : ScientistsCountMethod::Fast) {}

  std::optional<RunOutcome> Run() {
    try {
      Prepare();
      StartSearch();
      SearchLevels();
      counts_.Candidates = progress_.Done();
      observer_.OnEvaluationCounts(counts_);
    } catch (const RunStopped&) {
      return std::nullopt;
    } catch (const RefusedSettings&) {
      result_ = OptimiserResult{};
      level_ = 0;
    } catch (const ArithmeticError&) {
      // The run's own set-up is undefined for this land: no sound mix.
      result_ = OptimiserResult{};
      level_ = 0;
    }
    return RunOutcome{result_, level_, acres_, progress_.Done()};
  }

 private:
  // Read afresh on every call, as each fraction reads the bonus.
  bool WideWindow() const { return settings_.PeoplePerAcreBonus().Widen() > Extended(1); }

  void Prepare() {
    // Each fraction tests the acre bonus afresh; only a bonus above 1 (the
    // beetles) opens the wide window.
    window_.LeyLinesFromFraction =
        Real48::FromExtended(WideWindow() ? nearest::k0_3 : nearest::k0_15);
    window_.LeyLinesToFraction =
        Real48::FromExtended(WideWindow() ? Extended(0.75) : nearest::k0_35);
    window_.UniversitiesToFraction =
        Real48::FromExtended(WideWindow() ? Extended(0.5) : nearest::k0_2);
    acres_ = settings_.Acres();
    progress_.Expect(ExpectedEvaluations(window_, acres_, StepForLand(acres_)));
  }

  void StartSearch() {
    // The land is read a second time on purpose: a change made while the
    // candidates were being counted counts from here, as every setting does
    // from its next read.
    acres_ = settings_.Acres();
    step_ = StepForLand(acres_);
    std::int64_t fixed = settings_.DragonLairs();
    // Negative lairs (typed into the window, not yet clamped) describe no
    // gub; the search would take them for extra land and build on it.
    if (fixed < 0) throw RefusedSettings{};
    if (settings_.UsePresetBuildings()) fixed += settings_.PresetEconomicBuildings();
    fixedBuildings_ = CheckedInt32(fixed);
    result_.BestPower = 0;
    const Extended scienceFactor = settings_.ScienceFactor().Widen();
    scienceDemand_ =
        ResearchDemand(acres_, scienceFactor, ProducesResearchPoints(settings_.ScienceMode()));
    level_ = 0;
  }

  void SearchLevels() {
    SearchLevel(CoarseLeyLineIndices(window_, acres_, step_),
                CoarseUniversityIndices(window_, acres_, step_),
                CoarseLibraryIndices(acres_, step_), false);
    while (step_ > 1) {
      // A level without a sound mix leaves nothing to refine around;
      // searching around zero would only offer negative building counts.
      if (result_.BestPower == 0) break;
      ++level_;
      result_.BestPower = 0;
      step_ = NextStep(step_);
      SearchLevel(RefinementWindow(result_.BestLeyLines[level_ - 1], step_),
                  RefinementWindow(result_.BestUniversities[level_ - 1], step_),
                  RefinementWindow(result_.BestLibraries[level_ - 1], step_), true);
    }
    if (result_.BestPower == 0) {
      result_ = OptimiserResult{};
      level_ = 0;
    }
  }

  void SearchLevel(const IndexRange& leyLines, const IndexRange& universities,
                   const IndexRange& libraries, bool libraryIndexMustBePositive) {
    for (std::int64_t i = leyLines.First; i <= leyLines.Last; ++i) {
      for (std::int64_t j = universities.First; j <= universities.Last; ++j) {
        for (std::int64_t k = libraries.First; k <= libraries.Last; ++k) {
          if (observer_.StopRequested()) throw RunStopped{};
          const BuildingMix mix{BuildingsAt(step_, i), BuildingsAt(step_, j),
                                BuildingsAt(step_, k)};
          std::optional<BuildingMix> next;
          if (k < libraries.Last) {
            next = BuildingMix{mix.LeyLines, mix.Universities, BuildingsAt(step_, k + 1)};
          }
          const std::optional<RecordedCandidate> better =
              EvaluateAt(mix, !libraryIndexMustBePositive || k > 0, next);
          progress_.CountCandidate();
          if (better) {
            ++counts_.Recorded;
            RecordBestMix(result_, level_, *better);
          }
        }
      }
    }
  }

  // The candidate if it beats the level's best. Ties keep the earlier
  // candidate; negative houses or mages are no buildable mix, and a
  // refinement level never keeps zero libraries. The filter proves most
  // candidates no better in double precision; the rest, and so every
  // candidate recorded, are evaluated exactly.
  std::optional<RecordedCandidate> EvaluateAt(const BuildingMix& mix, bool mayBeKept,
                                              const std::optional<BuildingMix>& next) {
    const CandidateSettings& settings = CandidateSettingsNow();
    if (filtered_ && (!mayBeKept || Verdict(mix, next) == FilterVerdict::NeverRecorded)) {
      return std::nullopt;
    }
    ++counts_.Exact;
    const std::optional<Evaluation> e = evaluator_.Evaluate(settings, mix);
    if (!e || e->Power <= result_.BestPower || e->Houses < 0 || e->Mages < 0 || !mayBeKept) {
      return std::nullopt;
    }
    return RecordedCandidate{mix,       e->Power,       e->Mages, e->ScientistsNeeded,
                             e->Houses, fixedBuildings_};
  }

  // The filter's verdict on the candidate, judged beside the next one where
  // there is one in the row: the filter keeps the next one's verdict for
  // its question.
  FilterVerdict Verdict(const BuildingMix& mix, const std::optional<BuildingMix>& next) {
    if (next) return filter_.Judge(mix, *next, result_.BestPower, counts_);
    return filter_.Judge(mix, result_.BestPower, counts_);
  }

  // A fixed source counts its changes; any other may change with every read.
  static constexpr bool kSettingsSayWhenTheyChange = std::is_same_v<Source, FixedOptimiserInputs>;

  // The settings of the next candidate, read afresh for every candidate so
  // that a change made in the window counts from the next one. A fixed
  // source (the command line's, a plan's, a benchmark's) says whether its
  // settings were changed since the last read, and is read again only then.
  const CandidateSettings& CandidateSettingsNow() {
    if constexpr (kSettingsSayWhenTheyChange) {
      if (candidateSettingsRead_ && settings_.Changes() == changesRead_) return candidateSettings_;
      changesRead_ = settings_.Changes();
    }
    candidateSettings_ = ReadCandidateSettings();
    candidateSettingsRead_ = true;
    if (filtered_) filter_.Use(candidateSettings_);
    return candidateSettings_;
  }

  // The settings every candidate reads afresh, in the order it reads them.
  CandidateSettings ReadCandidateSettings() const {
    CandidateSettings candidate;
    candidate.Acres = acres_;
    candidate.FixedBuildings = fixedBuildings_;
    candidate.ScienceDemand = scienceDemand_;
    candidate.PeoplePerAcreBonus = settings_.PeoplePerAcreBonus().Widen();
    candidate.PeoplePerHouseBonus = settings_.PeoplePerHouseBonus().Widen();
    candidate.Research = ProducesResearchPoints(settings_.ScienceMode());
    candidate.UseNonMagePeople = settings_.UseNonMagePeople();
    if (candidate.UseNonMagePeople) {
      candidate.NonMagePeople = settings_.NonMagePeople();
      // Negative non-mage people would add people out of nothing, and far
      // enough below zero push the power past what a count can hold.
      if (candidate.NonMagePeople < 0) throw RefusedSettings{};
    }
    candidate.MagePowerFactor = settings_.MagePowerFactor().Widen();
    return candidate;
  }

  const Source& settings_;
  RunObserver& observer_;
  ProgressCounter progress_;
  const bool filtered_;
  CandidateFilter filter_;
  // Undefined candidates (extreme non-mage people, say) come back without
  // figures: counted like every other, never kept.
  CandidateEvaluator evaluator_;
  EvaluationCounts counts_;
  CandidateSettings candidateSettings_;
  bool candidateSettingsRead_ = false;
  std::uint64_t changesRead_ = 0;
  CoarseWindow window_;
  OptimiserResult result_;
  std::int32_t acres_ = 0;
  std::int32_t step_ = 0;
  std::int32_t level_ = 0;
  std::int32_t fixedBuildings_ = 0;
  std::int32_t scienceDemand_ = 0;
};

}  // namespace

template <class Source>
std::optional<RunOutcome> CoarseToFineSearch(const Source& settings, RunObserver& observer,
                                             EvaluationMethod method) {
  return CoarseToFine<Source>(settings, observer, method).Run();
}

template std::optional<RunOutcome> CoarseToFineSearch<OptimiserInputs>(const OptimiserInputs&,
                                                                       RunObserver&,
                                                                       EvaluationMethod);
template std::optional<RunOutcome> CoarseToFineSearch<FixedOptimiserInputs>(
    const FixedOptimiserInputs&, RunObserver&, EvaluationMethod);

}  // namespace quorvel
