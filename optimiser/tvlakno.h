#pragma once
// One optimisation run: reads its settings, runs one of the two searches,
// hands whole-percent progress and finally its result to the owner's thread.

#include <cstdint>
#include <functional>

#include "evaluation_model.h"
#include "optimiser_inputs.h"
#include "optimiser_result.h"
#include "platform/thread.h"
#include "real48.h"

namespace quorvel {

// What the owner does with a hand-off; both run on the owner's thread while
// the job waits.
struct JobHandOffs {
  std::function<void(std::int32_t percent)> ShowProgress;
  std::function<void(const RunOutcome& outcome)> ShowResult;
};

class tVlakno : public platform::TThread {
 public:
  tVlakno(const OptimiserInputs& settings, JobHandOffs handOffs, platform::HandOffTarget& owner,
          ScientistsCountMethod method = ScientistsCountMethod::Fast);

  // The whole run. Public so that an owner can also run a job on its own
  // thread, without starting the job's thread (see RunSynchronously).
  void Execute() override;

  // The two hand-offs, run on the owner's thread through Synchronize.
  void ShowProgress();
  void ShowResult();

  // The job's fields. Another thread reads them only inside a hand-off, while
  // the job waits, so they need no lock.
  OptimiserResult Result;

  std::int32_t Houses = 0;
  std::int32_t Population = 0;
  std::int32_t Acres = 0;
  std::int32_t ScienceOutput = 0;
  std::int32_t ScientistCount = 0;
  std::int32_t ScientistsNeeded = 0;
  std::int32_t ScienceDemand = 0;
  std::int32_t Mages = 0;
  std::int32_t Power = 0;
  std::int32_t Step = 0;
  std::int32_t FixedBuildings = 0;
  std::int32_t Level = 0;

  std::int32_t ProgressPercent = 0;
  std::int32_t EvaluationsDone = 0;
  std::int32_t ShownPercent = 0;
  std::int32_t EvaluationsExpected = 0;

  Real48 LeyLinesFromFraction;
  Real48 LeyLinesToFraction;
  Real48 UniversitiesToFraction;

 private:
  struct IndexRange {
    std::int64_t First = 0;
    std::int64_t Last = -1;
    std::int64_t Count() const { return Last >= First ? Last - First + 1 : 0; }
  };

  // Coarse-to-fine search.
  void CoarseToFineSearch();
  void SetCoarseWindow();
  IndexRange CoarseLeyLineIndices() const;
  IndexRange CoarseUniversityIndices() const;
  IndexRange CoarseLibraryIndices() const;
  IndexRange RefinementWindow(std::int32_t centre) const;
  std::int32_t CountExpectedEvaluations();
  void SearchLevel(const IndexRange& leyLines, const IndexRange& universities,
                   const IndexRange& libraries, bool libraryIndexMustBePositive);
  bool EvaluateAt(const BuildingMix& mix);

  // Search with preset houses.
  void PresetHousesSearch();

  CandidateSettings ReadCandidateSettings() const;
  void CountAndReportProgress();
  void Record(const BuildingMix& mix, std::int32_t scientists);
  void ForgetResult();
  void StopIfTerminated() const;

  const OptimiserInputs& settings_;
  JobHandOffs handOffs_;
  ScientistsCountMethod method_;
};

// Runs one job to its end on the calling thread, which acts as the owner:
// the hand-offs run at once. For the command line, benchmarks and tests.
RunOutcome RunSynchronously(const OptimiserInputs& settings,
                            ScientistsCountMethod method = ScientistsCountMethod::Fast,
                            const std::function<void(std::int32_t)>& onProgress = {});

}  // namespace quorvel
