#pragma once
// The whole command line from arguments to exit code, with the run and the
// streams handed in: main passes the optimiser, standard output and standard
// error; tests pass runs that fail and outputs that refuse to be written.

#include <ostream>
#include <string>
#include <vector>

#include "optimiser/single_run.h"
#include "output.h"

namespace quorvel::cli {

// What main learns about the process before the command line runs.
struct CommandLineEnvironment {
  std::string DecimalSeparator = ".";  // of the user's locale, for the result panel's ratio
  bool ShowProgress = false;           // a sweep may rewrite a progress line on err
};

// Returns kExitOk, kExitFailure, kExitUsage or kExitNoResult. Every code but
// kExitOk leaves exactly one line on err, except when the reader of out went
// away (a closed pipe): then the program ends quietly with kExitFailure. A
// failure to write outranks "no result": the output is then incomplete.
int RunCommandLine(const std::vector<std::string>& arguments,
                   const CommandLineEnvironment& environment, Output& out, std::ostream& err,
                   const SingleRun& run);

}  // namespace quorvel::cli
