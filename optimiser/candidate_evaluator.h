#pragma once
// The evaluation of one candidate in extended precision: the model's
// formulas (model_formulas.h) in the order the model states them
// (EvaluateCandidate), and the same figures as the full search computes them
// tens of thousands of times a run (CandidateEvaluator). Both compute the
// same text in the same kernel; the evaluator only computes less often: the
// terms that depend on the settings alone are kept while the settings stay
// the same, every quantity of a candidate is computed once, the scientists
// count starts where its closed form says it ends, and an undefined
// candidate comes back as "no figures" instead of an exception.

#include <cstdint>
#include <optional>

#include "evaluation_model.h"
#include "model_formulas.h"

namespace quorvel {

enum class ScientistsCountMethod {
  Literal,  // one scientist at a time: the reference
  Fast,     // the same answer from a first guess and a galloping search
};

struct Evaluation {
  std::int32_t Houses = 0;
  std::int32_t Population = 0;
  std::int32_t ScienceOutput = 0;  // of the last scientist count tried
  std::int32_t ScientistCount = 0;
  std::int32_t ScientistsNeeded = 0;
  std::int32_t Mages = 0;
  std::int32_t Power = 0;
};

// The land terms of the settings as the model computes them, with the count
// the scientists count starts above: what every evaluation of a search over
// the same settings shares. Defined is false where the settings leave one of
// them undefined.
struct SettingsTerms {
  bool Defined = false;
  model::LandTerms<Extended> Land{};
  std::int32_t ScientistsStart = 0;
};

SettingsTerms SettingsTermsFor(const CandidateSettings& settings);

// Houses, population, scientists, mages and power of one candidate, in that
// order. Throws ArithmeticError when the candidate's arithmetic is undefined.
Evaluation EvaluateCandidate(const CandidateSettings& settings, const BuildingMix& mix,
                             ScientistsCountMethod method);

class CandidateEvaluator {
 public:
  explicit CandidateEvaluator(ScientistsCountMethod method) : method_(method) {}

  // Houses, population, scientists, mages and power of one candidate, or
  // nothing where the model's arithmetic is undefined for it.
  std::optional<Evaluation> Evaluate(const CandidateSettings& settings, const BuildingMix& mix);

 private:
  // The settings terms with the settings they were computed for, and the
  // same terms as doubles for the scientists count's first guess.
  struct KeptTerms {
    std::int32_t Acres = 0;
    Extended PeoplePerAcreBonus = Extended(0);
    Extended PeoplePerHouseBonus = Extended(0);
    bool Research = false;
    SettingsTerms Terms;
    model::LandTerms<double> Estimate{};
  };

  const KeptTerms& TermsFor(const CandidateSettings& settings);
  std::optional<Evaluation> EvaluateFast(const CandidateSettings& settings, const BuildingMix& mix);

  ScientistsCountMethod method_;
  KeptTerms kept_;
  bool haveTerms_ = false;
};

}  // namespace quorvel
