#pragma once
// A run's figures as one row of a table: the fields, named as the command
// line's JSON and CSV output name them, and a sweep's CSV text. The fields
// are the result-figure table's JSON and CSV figures, in its order. The
// command line's sweep and the window's growth planner both write their CSV
// from here, so that the two give the same bytes for the same settings.

#include <string>
#include <string_view>
#include <vector>

#include "optimiser/optimiser_result.h"
#include "services/result_row.h"
#include "vocabulary/result_figure_table.h"

namespace quorvel {

// One figure of a result, named as in the JSON and CSV output.
struct ResultField {
  std::string_view Key;
  FigureValue Value;
};

// The figures in output order, the ratio written with a full stop.
std::vector<ResultField> ResultFields(const ResultRow& row);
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
// The header, then a row for each of the rows: a plan's CSV, as --sweep
// prints it for the same lands.
std::string Csv(const std::vector<ResultRow>& rows);

}  // namespace quorvel
