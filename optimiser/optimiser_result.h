#pragma once
// The best building mix of a run, as the job holds it and the owner shows it.

#include <array>
#include <cstdint>

namespace quorvel {

inline constexpr int kLevelEntries = 101;
using PerLevelCounts = std::array<std::int32_t, kLevelEntries>;

struct OptimiserResult {
  std::int32_t BestPower = 0;
  std::int32_t BestMages = 0;
  std::int32_t BestScientists = 0;
  std::int32_t BestTowers = 0;
  std::int32_t BestLabs = 0;
  std::int32_t BestHouses = 0;
  std::int32_t BestFixedBuildings = 0;
  PerLevelCounts BestLeyLines{};
  PerLevelCounts BestUniversities{};
  PerLevelCounts BestLibraries{};

  friend bool operator==(const OptimiserResult&, const OptimiserResult&) = default;
};

// What a finished run hands to its owner: the result with the final level
// and the land it was computed for.
struct RunOutcome {
  OptimiserResult Result;
  std::int32_t Level = 0;
  std::int32_t Acres = 0;
  std::int32_t EvaluationsDone = 0;

  std::int32_t LeyLines() const { return Result.BestLeyLines[Level]; }
  std::int32_t Universities() const { return Result.BestUniversities[Level]; }
  std::int32_t Libraries() const { return Result.BestLibraries[Level]; }
  // A run that found no sound mix hands over zeros; its power is then 0.
  bool HasResult() const { return Result.BestPower > 0; }
};

}  // namespace quorvel
