#pragma once
// A run's figures as one row of a table: the fields, named as the command
// line's JSON and CSV output name them, and a sweep's CSV text. The command
// line's sweep and the window's growth planner both write their CSV from
// here, so that the two give the same bytes for the same settings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "optimiser/optimiser_result.h"

namespace quorvel {

// What a row keeps of a run: the figures of its last level, without the
// per-level history a run carries (a plan of many sizes keeps one per size).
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

// One figure of a result, named as in the JSON and CSV output.
struct ResultField {
  const char* Key;
  std::variant<std::int32_t, std::string> Value;
};

// The figures in output order: the row's own, then the land in thousands
// and the power-to-land ratio written with a full stop.
inline constexpr std::size_t kResultFieldCount = 15;
std::vector<ResultField> ResultFields(const ResultRow& row);
// The one figure at `index` of that order (below kResultFieldCount), for a
// reader that shows one figure at a time.
ResultField ResultFieldAt(const ResultRow& row, std::size_t index);
std::vector<ResultField> ResultFields(const RunOutcome& outcome);

// The field's value as the CSV writes it.
std::string FieldText(const ResultField& field);

// The mark after the figures in the CSV and the JSON output: true for a row
// whose run found a mix, false for one whose figures are the zeros of no
// result, so that a reader never takes those zeros for a mix. It is no
// figure of a result, so the planner's table leaves it out.
inline constexpr const char* kFoundKey = "found";
std::string FoundText(bool found);

// The figures' keys, then the mark's.
std::string CsvHeader();
// The figures, then the mark, true or false.
std::string CsvRow(const ResultRow& row);
std::string CsvRow(const RunOutcome& outcome);

}  // namespace quorvel
