#include "run_command_line.h"

#include <cerrno>
#include <cstring>

#include "command_line.h"
#include "growth_output.h"
#include "optimiser/build_difference.h"
#include "printable_text.h"
#include "result_output.h"
#include "sweep.h"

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

int RunOnce(const CliOptions& options, const CommandLineEnvironment& environment, Output& out,
            std::ostream& err, const SingleRun& run) {
  const RunOutcome outcome = run(options.Settings);
  return PrintText(options.Json ? ResultJson(outcome).dump() + "\n"
                                : ResultPanelText(outcome, options.Settings.ScienceMode,
                                                  environment.DecimalSeparator),
                   out, err);
}

int GrowTo(const CliOptions& options, const CommandLineEnvironment& environment, Output& out,
           std::ostream& err, const SingleRun& run) {
  const GrowthStep step =
      WhatToBuildNext(options.Settings, options.Settings.Acres, *options.GrowTo, run);
  return PrintText(options.Json ? GrowthStepJson(step).dump() + "\n"
                                : GrowthStepText(step, options.Settings.ScienceMode,
                                                 environment.DecimalSeparator),
                   out, err);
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
  if (options.Sweep) {
    const bool complete = RunSweep(options, environment.ShowProgress, out, err, run);
    return complete ? kExitOk : OutputFailed(out, err);
  }
  if (options.GrowTo) return GrowTo(options, environment, out, err, run);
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
