#pragma once
// The one full run both doors of full_run_door.h open onto: included by
// own_full_run.cpp and by software_full_run.cpp, the second compiled with
// the optimiser's namespace renamed.

#include "full_run_door.h"
#include "optimiser/run_optimiser.h"

namespace quorvel_bench {
// Each door's own copy (internal linkage): the two doors' optimisers differ
// although this text is the same.
namespace {

class CountsObserver : public quorvel::RunObserver {
 public:
  void OnEvaluationCounts(const quorvel::EvaluationCounts& counts) override { Counts = counts; }
  quorvel::EvaluationCounts Counts;
};

quorvel::EvaluationMethod OptimiserMethod(Method method) {
  switch (method) {
    case Method::Filtered:
      return quorvel::EvaluationMethod::Filtered;
    case Method::Exact:
      return quorvel::EvaluationMethod::Exact;
    case Method::Literal:
      return quorvel::EvaluationMethod::Literal;
  }
  return quorvel::EvaluationMethod::Filtered;
}

FullRunFigures RunWithThisOptimiser(std::int32_t acres, Method method, int race) {
  quorvel::OptimiserSettings settings;
  settings.Acres = acres;
  settings.Coefficients =
      quorvel::AdjustedRaceCoefficients(static_cast<quorvel::Race>(race), quorvel::Facilities{});
  const quorvel::FixedOptimiserInputs inputs(settings);
  CountsObserver observer;
  const std::optional<quorvel::RunOutcome> outcome =
      quorvel::Optimise(inputs, observer, OptimiserMethod(method));
  if (!outcome) return {};
  return {outcome->Result.BestPower, outcome->EvaluationsDone, observer.Counts.Exact,
          observer.Counts.Recorded, observer.Counts.Undecided()};
}

}  // namespace
}  // namespace quorvel_bench
