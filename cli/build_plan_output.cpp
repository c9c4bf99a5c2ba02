/*
 * Streams a build plan to the output: RunBuildPlan hands each step to the printer, which writes it
 * as one CSV row or JSON line and notes the steps without a mix. Those notes become the returned
 * figures once the plan has finished.
 */
#include "build_plan_output.h"

#include <stdexcept>

#include "formats/build_plan_rows.h"
#include "formats/result_json.h"

namespace quorvel::cli {
namespace {

class PlanPrinter final : public BuildPlanObserver {
 public:
  PlanPrinter(bool json, bool showProgress, std::int64_t steps, Output& out, std::ostream& err)
      : json_(json), showProgress_(showProgress), steps_(steps), out_(out), err_(err) {}

  // Ends the progress line, also when a run failed: whatever is said next on
  // stderr starts on a line of its own.
  ~PlanPrinter() override {
    if (progressShown_) err_ << "\n";
  }

  void OnStep(const BuildPlanStep& step) override {
    if (!step.Mix.HasResult()) printed_.NoteWithoutMix(step.Mix.Acres);
    out_.Write(json_ ? BuildPlanStepJsonLine(step) : BuildPlanCsvRow(step));
    ++done_;
    if (showProgress_) {
      err_ << "\rbuild plan: " << done_ << " of " << steps_ << " steps" << std::flush;
      progressShown_ = true;
    }
  }

  bool StopRequested() override { return out_.Failed(); }

  const RowsPrinted& Printed() const { return printed_; }

 private:
  bool json_;
  bool showProgress_;
  std::int64_t steps_;
  // Borrowed like err_: both must outlive the printer, whose destructor may still write to err_.
  Output& out_;
  std::ostream& err_;
  bool progressShown_ = false;
  std::int64_t done_ = 0;
  RowsPrinted printed_;
};

}  // namespace

RowsPrinted PrintBuildPlan(const CliOptions& options, bool showProgress, Output& out,
                           std::ostream& err, const SingleRun& run) {
  // Sweep must hold a range here; it is dereferenced without a check.
  const std::int64_t steps = options.Sweep->Count();
  if (!options.Json && !out.Write(BuildPlanCsvHeader())) return {};
  PlanPrinter printer(options.Json, showProgress, steps, out, err);
  const BuildPlanEnd end =
      RunBuildPlan(options.Settings, options.Gub.Own.Mix, *options.Sweep, printer, run);
  // Comes before the check of end, because a failed write also stops the plan through
  // StopRequested and must not be reported as the logic error below.
  if (out.Failed()) return {};
  if (end != BuildPlanEnd::Finished) {
    throw std::logic_error("the build plan stopped before its last step");
  }
  RowsPrinted printed = printer.Printed();
  printed.Written = true;
  // Only a finished plan gets here, so the range's count is the rows written: 10000:500000:1000
  // gives 491.
  printed.Rows = steps;
  return printed;
}

}  // namespace quorvel::cli
