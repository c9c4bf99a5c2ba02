/*
 * Runs the comparison the options ask for and prints it in one form, which decides when output
 * happens: a CSV header goes out before the first variant, the table only after the last. The
 * result says that everything was written and whether the row of the user's own settings found a
 * mix; after a failed write it is returned empty.
 */
#include "comparison_output.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "comparison_table.h"
#include "formats/comparison_rows.h"
#include "formats/result_json.h"

namespace quorvel::cli {
namespace {

enum class Form { Table, Json, Csv };

// Writes JSON and CSV rows as they come and keeps every row for the table,
// which is sorted once all are in; stops the comparison as soon as a row
// cannot be written.
class ComparisonPrinter final : public RowsObserver<ComparisonRow> {
 public:
  ComparisonPrinter(Form form, const GubSettings& own, Output& out)
      : form_(form), own_(own), out_(out) {}

  void OnRow(const ComparisonRow& row) override {
    if (row.IsOwn()) ownFound_ = row.Found();
    const std::string label = VariantLabel(own_, row.Settings);
    if (form_ == Form::Json) out_.Write(ComparisonJsonLine(label, row));
    if (form_ == Form::Csv) out_.Write(ComparisonCsvRow(label, row));
    if (form_ == Form::Table) rows_.push_back(row);
  }

  bool StopRequested() override { return out_.Failed(); }

  bool OwnFound() const { return ownFound_; }
  const std::vector<ComparisonRow>& Rows() const { return rows_; }

 private:
  Form form_;
  // Needed for every label, so the caller's options must outlive the printer.
  const GubSettings& own_;
  Output& out_;
  // Stays false until the own row arrives with a mix.
  bool ownFound_ = false;
  std::vector<ComparisonRow> rows_;
};

Form FormOf(const CliOptions& options) {
  // JSON wins if both flags are set, a pair ParseCommandLine refuses.
  if (options.Json) return Form::Json;
  return options.Csv ? Form::Csv : Form::Table;
}

}  // namespace

ComparisonPrinted PrintComparison(const CliOptions& options, std::string_view decimalSeparator,
                                  Output& out, const SingleRun& run) {
  const Form form = FormOf(options);
  if (form == Form::Csv && !out.Write(ComparisonCsvHeader())) return {};
  ComparisonPrinter printer(form, options.Gub, out);
  OrderedRunsOptions comparisonOptions;
  comparisonOptions.Run = run;
  // Compare must hold a kind here; it is dereferenced without a check.
  const OrderedRunsEnd end =
      RunComparison(options.Gub, *options.Compare, printer, comparisonOptions);
  // A failed write stops the comparison early, so it is ruled out before an unfinished end counts
  // as a logic error.
  if (out.Failed()) return {};
  if (end != OrderedRunsEnd::Finished) {
    throw std::logic_error("the comparison stopped before its last variant");
  }
  if (form == Form::Table && !out.Write(ComparisonTable(printer.Rows(), decimalSeparator))) {
    return {};
  }
  return {.Written = true, .OwnFound = printer.OwnFound()};
}

}  // namespace quorvel::cli
