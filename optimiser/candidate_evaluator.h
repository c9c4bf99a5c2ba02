#pragma once
// The evaluation of one candidate in extended precision: the model's
// formulas in the order it states them (EvaluateCandidate), and the same
// figures as the full search computes them tens of thousands of times a run
// (CandidateEvaluator). The evaluator uses the same formulas, each operation
// in its written order and grouping. What changes is how often each is
// computed: the terms that depend on the settings alone are kept while the
// settings stay the same, every quantity of a candidate is computed once, and
// an undefined candidate comes back as "no figures" instead of an exception.

#include <cstdint>
#include <optional>

#include "evaluation_model.h"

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

// The terms of the houses, population and scientists formulas that depend
// on the settings alone, computed as the model computes them: what every
// evaluation of a search over the same settings shares.
struct LandTerms {
  bool Defined = false;                   // false where the settings leave one of them undefined
  Extended PeoplePerAcre = Extended(0);   // PAB + 3.5
  Extended PeoplePerHouse = Extended(0);  // PHB + 6
  Extended AcrePeople = Extended(0);      // (PAB + 3.5) × A
  Extended TowerLabAcres = Extended(0);   // ((PAB + 3.5) × A) × 0.01
  Extended HouseShare = Extended(0);      // Q ÷ (Q + 1), Q = 100 ÷ (PHB + 6)
  std::int32_t ScientistsStart = 0;       // the count the scientists count starts above
};

LandTerms LandTermsFor(const CandidateSettings& settings);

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
  // The land terms with the settings they were computed for.
  struct SettingsTerms : LandTerms {
    std::int32_t Acres = 0;
    Extended PeoplePerAcreBonus = Extended(0);
    Extended PeoplePerHouseBonus = Extended(0);
    bool Research = false;
    // The same terms in double precision, for the first guess of the
    // scientists count (see GuessScientists).
    double TowerLabAcresEstimate = 0.0;
    double HouseShareEstimate = 0.0;
    double PeoplePerHouseEstimate = 0.0;
    double AcrePeopleEstimate = 0.0;
  };

  const SettingsTerms& TermsFor(const CandidateSettings& settings);
  std::optional<Evaluation> EvaluateFast(const CandidateSettings& settings, const BuildingMix& mix);

  ScientistsCountMethod method_;
  SettingsTerms terms_;
  bool haveTerms_ = false;
};

}  // namespace quorvel
