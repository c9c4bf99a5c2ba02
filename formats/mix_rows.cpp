#include "mix_rows.h"

#include <string_view>

#include "vocabulary/result_figure_table.h"

namespace quorvel {
namespace {

// What a run has and a mix has not: the level its search ended at and the
// candidates it evaluated.
bool OfASearch(std::string_view key) {
  return key == FigureOf(&ResultRow::Level).Key || key == FigureOf(&ResultRow::Evaluations).Key;
}

}  // namespace

std::vector<ResultField> MixFields(const RunOutcome& mix) { return MixFields(RowOf(mix)); }

std::vector<ResultField> MixFields(const ResultRow& mix) {
  std::vector<ResultField> fields;
  for (const ResultField& field : ResultFields(mix)) {
    if (!OfASearch(field.Key)) fields.push_back(field);
  }
  return fields;
}

std::string MixCsvColumns() {
  std::string columns;
  for (const ResultField& field : MixFields(ResultRow{})) columns += std::string(field.Key) + ",";
  return columns + kFoundKey;
}

std::string MixCsvCells(const ResultRow& mix) {
  std::string cells;
  for (const ResultField& field : MixFields(mix)) cells += FieldText(field) + ",";
  return cells + FoundText(mix.HasResult());
}

}  // namespace quorvel
