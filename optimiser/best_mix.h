#pragma once
// Recording a candidate as the best mix of its level, the same way in both
// searches.

#include <cstdint>

#include "evaluation_model.h"
#include "optimiser_result.h"

namespace quorvel {

struct RecordedCandidate {
  BuildingMix Mix;
  std::int32_t Power = 0;
  std::int32_t Mages = 0;
  std::int32_t Scientists = 0;
  std::int32_t Houses = 0;
  std::int32_t FixedBuildings = 0;
};

// Sets every figure of the result from the candidate, the towers and labs by
// their formulas, and the level's three building counts.
void RecordBestMix(OptimiserResult& result, std::int32_t level, const RecordedCandidate& best);

}  // namespace quorvel
