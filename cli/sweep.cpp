#include "sweep.h"

#include <stdexcept>

#include "formats/result_json.h"
#include "formats/result_rows.h"
#include "short_list.h"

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
    if (!outcome.HasResult()) NoteNoResult(outcome.Acres);
    out_.Write(json_ ? JsonLine(outcome) : CsvRow(outcome));
  }

  void OnProgress(std::int64_t sizesDone, std::int64_t sizesTotal) override {
    if (!showProgress_) return;
    err_ << "\rsweep: " << sizesDone << " of " << sizesTotal << " land sizes" << std::flush;
    progressShown_ = true;
  }

  bool StopRequested() override { return out_.Failed(); }

  std::int64_t SizesWithoutResult() const { return sizesWithoutResult_; }
  const std::vector<std::int32_t>& FirstLandsWithoutResult() const {
    return firstLandsWithoutResult_;
  }

 private:
  // Counted all, named the first few: a sweep over every acre may have
  // hundreds of thousands of sizes without a mix.
  void NoteNoResult(std::int32_t acres) {
    if (firstLandsWithoutResult_.size() < kListedItems) firstLandsWithoutResult_.push_back(acres);
    ++sizesWithoutResult_;
  }

  bool json_;
  bool showProgress_;
  Output& out_;
  std::ostream& err_;
  bool progressShown_ = false;
  std::int64_t sizesWithoutResult_ = 0;
  std::vector<std::int32_t> firstLandsWithoutResult_;
};

}  // namespace

SweepEnd RunSweep(const CliOptions& options, bool showProgress, Output& out, std::ostream& err,
                  const SingleRun& run) {
  SweepEnd end;
  end.Sizes = options.Sweep->Count();
  if (!options.Json && !out.Write(CsvHeader())) return end;
  SweepPrinter printer(options.Json, showProgress, out, err);
  OrderedRunsOptions planOptions;
  planOptions.Run = run;
  const OrderedRunsEnd planEnd =
      RunGrowthPlan(options.Settings, *options.Sweep, printer, planOptions);
  if (out.Failed()) return end;
  if (planEnd != OrderedRunsEnd::Finished) {
    throw std::logic_error("the sweep stopped before its last land size");
  }
  end.Written = true;
  end.SizesWithoutResult = printer.SizesWithoutResult();
  end.FirstLandsWithoutResult = printer.FirstLandsWithoutResult();
  return end;
}

}  // namespace quorvel::cli
