#pragma once
// A comparison as the command line prints it: the Czech table sorted by
// power (comparison_table.h), or one JSON object per line
// (formats/result_json.h), or CSV (formats/comparison_rows.h), the last two
// in the variants' order, each row written whole as soon as it and every
// row before it are done.

#include <cstdint>
#include <string_view>

#include "command_line.h"
#include "optimiser/single_run.h"
#include "output.h"
#include "services/comparison.h"

namespace quorvel::cli {

struct ComparisonPrinted {
  bool Written = false;   // every row went out; false when out failed and the comparison stopped
  bool OwnFound = false;  // the player's own settings found a mix
};

// Runs options.Compare's variants of options.Gub, each with `run`, and prints
// them as options.Json and options.Csv ask. A failed run is thrown.
ComparisonPrinted PrintComparison(const CliOptions& options, std::string_view decimalSeparator,
                                  Output& out, const SingleRun& run);

}  // namespace quorvel::cli
