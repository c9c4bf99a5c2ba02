#pragma once
// A mix's figures as one row, named as the command line's JSON and CSV name
// a run's: the fields of a run without the two that belong to a search, the
// level it ended at and the candidates it evaluated. The player's own mix,
// the best mix that keeps every building and the steps of a build plan are
// written so, by the command line and by a window's save alike.

#include <string>
#include <vector>

#include "optimiser/optimiser_result.h"
#include "result_rows.h"

namespace quorvel {

// The fields of ResultFields in their order, without "level" and
// "evaluations".
std::vector<ResultField> MixFields(const RunOutcome& mix);
std::vector<ResultField> MixFields(const ResultRow& mix);

// The fields' keys, then the found mark's, as a CSV header's first columns
// (no line end).
std::string MixCsvColumns();
// The fields, then true or false (no line end).
std::string MixCsvCells(const ResultRow& mix);

}  // namespace quorvel
