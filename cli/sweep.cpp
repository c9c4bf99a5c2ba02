#include "sweep.h"

#include <stdexcept>

#include "formats/result_json.h"
#include "formats/result_rows.h"

namespace quorvel::cli {
namespace {

// Prints the plan's rows as they come and, on a terminal of its own, the
// progress line; stops the plan as soon as a row cannot be written.
class SweepPrinter final : public RowsObserver<RunOutcome> {
 public:
  SweepPrinter(bool json, bool showProgress, Output& out, std::ostream& err)
      : json_(json), showProgress_(showProgress), out_(out), err_(err) {}

  // Ends the progress line, also when a run failed: whatever is said next on
  // stderr starts on a line of its own.
  ~SweepPrinter() override {
    if (progressShown_) err_ << "\n";
  }

  void OnRow(const RunOutcome& outcome) override {
    if (!outcome.HasResult()) printed_.NoteWithoutMix(outcome.Acres);
    out_.Write(json_ ? JsonLine(outcome) : CsvRow(outcome));
  }

  void OnProgress(std::int64_t sizesDone, std::int64_t sizesTotal) override {
    if (!showProgress_) return;
    err_ << "\rsweep: " << sizesDone << " of " << sizesTotal << " land sizes" << std::flush;
    progressShown_ = true;
  }

  bool StopRequested() override { return out_.Failed(); }

  const RowsPrinted& Printed() const { return printed_; }

 private:
  bool json_;
  bool showProgress_;
  Output& out_;
  std::ostream& err_;
  bool progressShown_ = false;
  RowsPrinted printed_;
};

}  // namespace

RowsPrinted RunSweep(const CliOptions& options, bool showProgress, Output& out, std::ostream& err,
                     const SingleRun& run) {
  if (!options.Json && !out.Write(CsvHeader())) return {};
  SweepPrinter printer(options.Json, showProgress, out, err);
  OrderedRunsOptions planOptions;
  planOptions.Run = run;
  const OrderedRunsEnd planEnd =
      RunGrowthPlan(options.Settings, *options.Sweep, printer, planOptions);
  if (out.Failed()) return {};
  if (planEnd != OrderedRunsEnd::Finished) {
    throw std::logic_error("the sweep stopped before its last land size");
  }
  RowsPrinted printed = printer.Printed();
  printed.Written = true;
  printed.Rows = options.Sweep->Count();
  return printed;
}

}  // namespace quorvel::cli
