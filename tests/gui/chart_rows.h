#pragma once
// Rows for the planner's chart alone, without a plan: their figures grow
// with the land as a plan's do, each land told apart from the next.

#include <cstdint>
#include <vector>

#include "formats/result_rows.h"
#include "services/growth_plan.h"

namespace testing_support {

// One row a land of the range; the row at `highestAt` (none when out of the
// range) gets a power that stands out above every other.
inline std::vector<quorvel::ResultRow> GrowingRows(const quorvel::LandRange& range,
                                                   std::int64_t highestAt = -1) {
  std::vector<quorvel::ResultRow> rows;
  for (std::int64_t i = 0; i < range.Count(); ++i) {
    quorvel::ResultRow row;
    row.Acres = range.At(i);
    row.Power = row.Acres * 37 + (i == highestAt ? 50000000 : 0);
    row.LeyLines = row.Acres / 4;
    row.Universities = row.Acres / 6;
    row.Libraries = row.Acres / 100;
    row.Houses = row.Acres / 2;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace testing_support
