/*
 * Runs one optimisation job: Execute picks a search from the settings, then hands the result to
 * the owner through Synchronize. The job's fields are the shared state. ReadCandidateSettings and
 * Record take much of their input from them, so these must be current before either is called.
 * RunStopped ends a run with no result handed over, while ArithmeticError clears the result and
 * still hands it over.
 */
#include "tvlakno.h"

namespace quorvel {
namespace {

// Thrown when the owner has asked the run to stop: it ends without a result.
struct RunStopped {};

}  // namespace

// Keeps a reference to the settings, so they must outlive the job.
tVlakno::tVlakno(const OptimiserInputs& settings, JobHandOffs handOffs,
                 platform::HandOffTarget& owner, ScientistsCountMethod method)
    : TThread(owner), settings_(settings), handOffs_(std::move(handOffs)), method_(method) {}

void tVlakno::Execute() {
  try {
    if (settings_.UsePresetBuildings()) {
      PresetHousesSearch();
    } else {
      CoarseToFineSearch();
    }
  } catch (const RunStopped&) {
    return;  // abandoned: no result is handed over
  } catch (const ArithmeticError&) {
    // The run's own set-up was undefined (say, a land read as a few acres
    // gives a grid step of 0): there is no sound mix to show.
    ForgetResult();
  }
  Synchronize([this] { ShowResult(); });
}

void tVlakno::ShowProgress() {
  if (handOffs_.ShowProgress) handOffs_.ShowProgress(ProgressPercent);
  ShownPercent = ProgressPercent;
}

void tVlakno::ShowResult() {
  if (handOffs_.ShowResult) handOffs_.ShowResult(RunOutcome{Result, Level, Acres, EvaluationsDone});
}

CandidateSettings tVlakno::ReadCandidateSettings() const {
  CandidateSettings candidate;
  candidate.Acres = Acres;
  candidate.FixedBuildings = FixedBuildings;
  candidate.ScienceDemand = ScienceDemand;
  candidate.PeoplePerAcreBonus = settings_.PeoplePerAcreBonus().Widen();
  candidate.PeoplePerHouseBonus = settings_.PeoplePerHouseBonus().Widen();
  candidate.Research = IsResearchMode(settings_.ScienceMode().c_str());
  candidate.UseNonMagePeople = settings_.UseNonMagePeople();
  if (candidate.UseNonMagePeople) candidate.NonMagePeople = settings_.NonMagePeople();
  candidate.MagePowerFactor = settings_.MagePowerFactor().Widen();
  return candidate;
}

// Counts one evaluation and hands over progress only when the rounded percentage changes. With 300
// expected, the first gives 0.33, rounded to 0, and stays silent; the second gives 0.67, rounded
// to 1, and is shown. ShowProgress then updates ShownPercent, which silences repeats.
void tVlakno::CountAndReportProgress() {
  ++EvaluationsDone;
  ProgressPercent = Round(Divide(static_cast<Extended>(EvaluationsDone),
                                 static_cast<Extended>(EvaluationsExpected)) *
                          100.0L);
  if (ProgressPercent != ShownPercent) Synchronize([this] { ShowProgress(); });
}

void tVlakno::Record(const BuildingMix& mix, std::int32_t scientists) {
  // Checked before anything is written, because Level indexes the arrays below; the exception
  // reaches Execute, which clears the result.
  if (Level < 0 || Level >= kLevelEntries) throw ArithmeticError("level out of range");
  Result.BestPower = Power;
  Result.BestMages = Mages;
  Result.BestScientists = scientists;
  Result.BestLeyLines[Level] = mix.LeyLines;
  Result.BestUniversities[Level] = mix.Universities;
  Result.BestLibraries[Level] = mix.Libraries;
  Result.BestHouses = Houses;
  Result.BestTowers = TowersFormula(Mages);
  Result.BestLabs = LabsFormula(scientists);
  Result.BestFixedBuildings = FixedBuildings;
}

void tVlakno::ForgetResult() {
  Result = OptimiserResult{};
  // ShowResult passes Level on with the result, so both start over together.
  Level = 0;
}

void tVlakno::StopIfTerminated() const {
  if (Terminated()) throw RunStopped{};
}

RunOutcome RunSynchronously(const OptimiserInputs& settings, ScientistsCountMethod method,
                            const std::function<void(std::int32_t)>& onProgress) {
  platform::DirectHandOff self;
  RunOutcome outcome;
  // The lambda writes to the local outcome, which is declared before the job and so outlives it.
  tVlakno job(settings, {onProgress, [&](const RunOutcome& o) { outcome = o; }}, self, method);
  job.Execute();
  return outcome;
}

}  // namespace quorvel
