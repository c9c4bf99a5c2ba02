#pragma once
// What a table keeps of a run: the figures of its last level, without the
// per-level history a run carries (a plan of many sizes keeps one per size).
// The figures are named, shown and written from the result-figure table
// (vocabulary/result_figure_table.h).

#include <cstdint>

#include "optimiser/optimiser_result.h"

namespace quorvel {

struct ResultRow {
  std::int32_t Acres = 0;
  std::int32_t Power = 0;
  std::int32_t Mages = 0;
  std::int32_t Scientists = 0;
  std::int32_t LeyLines = 0;
  std::int32_t Universities = 0;
  std::int32_t Libraries = 0;
  std::int32_t Houses = 0;
  std::int32_t Towers = 0;
  std::int32_t Labs = 0;
  std::int32_t FixedBuildings = 0;
  std::int32_t Level = 0;
  std::int32_t Evaluations = 0;

  // As RunOutcome::HasResult: a run that found no mix hands over zeros.
  bool HasResult() const { return Power > 0; }

  friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

ResultRow RowOf(const RunOutcome& outcome);

}  // namespace quorvel
