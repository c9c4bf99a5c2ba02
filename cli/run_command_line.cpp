#include "run_command_line.h"

#include <cerrno>
#include <cstring>

#include "build_plan_output.h"
#include "command_line.h"
#include "comparison_output.h"
#include "formats/result_json.h"
#include "growth_output.h"
#include "no_result.h"
#include "own_gub_output.h"
#include "services/build_difference.h"
#include "sweep.h"
#include "vocabulary/printable_text.h"
#include "vocabulary/result_text.h"

namespace quorvel::cli {
namespace {

// A closed pipe means the reader has all it wanted (`| head -1`): nothing to
// tell anyone, but the exit code still says the output is incomplete.
int OutputFailed(const Output& out, std::ostream& err) {
  if (out.Error() != EPIPE) {
    err << kProgram << ": could not write the output: " << std::strerror(out.Error()) << "\n";
  }
  return kExitFailure;
}

int PrintText(const std::string& text, Output& out, std::ostream& err) {
  return out.Write(text) ? kExitOk : OutputFailed(out, err);
}

// Writes what a run printed, then, for a run that found no mix (a non-empty
// noResult), the line on err that says so and the code of its own. An
// output that could not be written outranks it: the output is incomplete.
int Finish(const std::string& text, const std::string& noResult, Output& out, std::ostream& err) {
  if (!out.Write(text)) return OutputFailed(out, err);
  if (noResult.empty()) return kExitOk;
  err << kProgram << ": " << noResult << "\n";
  return kExitNoResult;
}

// The text shows a mix under the result panel's captions, so without a mix
// it shows nothing, lest zeros pass for one; JSON always gives its object,
// whose "found" tells.
int RunOnce(const CliOptions& options, const CommandLineEnvironment& environment, Output& out,
            std::ostream& err, const SingleRun& run) {
  const RunOutcome outcome = run(options.Settings);
  const bool found = outcome.HasResult();
  std::string text;
  if (options.Json) {
    text = JsonLine(outcome);
  } else if (found) {
    text = ResultPanelText(outcome, options.Settings.ScienceMode, environment.DecimalSeparator);
  }
  return Finish(text, found ? "" : NoResultOfRun(outcome.Acres), out, err);
}

int GrowTo(const CliOptions& options, const CommandLineEnvironment& environment, Output& out,
           std::ostream& err, const SingleRun& run) {
  const GrowthStep step =
      WhatToBuildNext(options.Settings, options.Settings.Acres, *options.GrowTo, run);
  const bool found = step.From.HasResult() && step.To.HasResult();
  std::string text;
  if (options.Json) {
    text = JsonLine(step);
  } else if (found) {
    text = GrowthStepText(step, options.Settings.ScienceMode, environment.DecimalSeparator);
  }
  return Finish(text, found ? "" : NoResultOfGrowth(step), out, err);
}

// Every row is written also when the player's own settings found no mix:
// the variants may have found one, and that is what the player asked.
int Compare(const CliOptions& options, const CommandLineEnvironment& environment, Output& out,
            std::ostream& err, const SingleRun& run) {
  const ComparisonPrinted printed =
      PrintComparison(options, environment.DecimalSeparator, out, run);
  if (!printed.Written) return OutputFailed(out, err);
  return Finish("", printed.OwnFound ? "" : NoResultOfComparison(options.Settings.Acres), out, err);
}

int Sweep(const CliOptions& options, const CommandLineEnvironment& environment, Output& out,
          std::ostream& err, const SingleRun& run) {
  const RowsPrinted printed = RunSweep(options, environment.ShowProgress, out, err, run);
  if (!printed.Written) return OutputFailed(out, err);
  return Finish("", printed.RowsWithoutMix == 0 ? "" : NoResultOfSweep(printed), out, err);
}

// How good the gub's own mix is, and with --grow-to what to build without
// razing it. JSON always gives its object; the text shows mixes under the
// result panel's captions, so it needs every one of them.
int OwnGub(const CliOptions& options, const CommandLineEnvironment& environment, Output& out,
           std::ostream& err, const SingleRun& run) {
  const OwnGubStanding standing = HowGoodIsIt(options.Settings, options.Gub.Own.Mix, run);
  std::optional<KeptGrowth> growth;
  if (options.GrowTo) growth = GrowFrom(options.Settings, standing.Own, *options.GrowTo, run);
  const std::string noResult = NoResultOfOwnGub(standing, growth);
  std::string text;
  if (options.Json) {
    text = OwnGubJsonLine(standing, growth);
  } else if (noResult.empty()) {
    const ResearchMode mode = options.Settings.ScienceMode;
    text = OwnStandingText(standing, mode, environment.DecimalSeparator);
    if (growth) text += KeptGrowthText(*growth, mode, environment.DecimalSeparator);
  }
  return Finish(text, noResult, out, err);
}

int BuildPlan(const CliOptions& options, const CommandLineEnvironment& environment, Output& out,
              std::ostream& err, const SingleRun& run) {
  const RowsPrinted printed = PrintBuildPlan(options, environment.ShowProgress, out, err, run);
  if (!printed.Written) return OutputFailed(out, err);
  return Finish("", printed.RowsWithoutMix == 0 ? "" : NoResultOfBuildPlan(printed), out, err);
}

int Dispatch(const std::vector<std::string>& arguments, const CommandLineEnvironment& environment,
             Output& out, std::ostream& err, const SingleRun& run) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  if (parsed.ExitCode != kExitOk) {
    err << parsed.Stderr;
    return parsed.ExitCode;
  }
  if (!parsed.Options) return PrintText(parsed.Stdout, out, err);
  // Nowhere to put a result: say so before spending time on it.
  if (out.Failed()) return OutputFailed(out, err);

  const CliOptions& options = *parsed.Options;
  if (options.Gub.Own.Given) {
    return options.Sweep ? BuildPlan(options, environment, out, err, run)
                         : OwnGub(options, environment, out, err, run);
  }
  if (options.Sweep) return Sweep(options, environment, out, err, run);
  if (options.GrowTo) return GrowTo(options, environment, out, err, run);
  if (options.Compare) return Compare(options, environment, out, err, run);
  return RunOnce(options, environment, out, err, run);
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& arguments,
                   const CommandLineEnvironment& environment, Output& out, std::ostream& err,
                   const SingleRun& run) {
  try {
    return Dispatch(arguments, environment, out, err, run);
  } catch (const std::exception& e) {
    err << kProgram << ": the run failed: " << Printable(e.what()) << "\n";
  } catch (...) {
    err << kProgram << ": the run failed with an error that carries no message\n";
  }
  return kExitFailure;
}

}  // namespace quorvel::cli
