/*
 * Waits for one child process and folds the way it ended into a single exit code beside its two
 * outputs.
 */
#include "run_process.h"

#include "cli_process.h"

namespace quorvel::testing_support {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         std::chrono::seconds deadline) {
  ChildProcess child(program, arguments, ChildSetup{});
  const ChildEnd end = child.Wait(deadline);
  ProcessResult result{-1, end.Stdout, end.Stderr};
  if (!end.Ended) {
    result.Stderr += "\n" + program + " was still running after " +
                     std::to_string(deadline.count()) + " s and was killed\n";
  } else {
    // Signal 9 gives 137, the way a shell reports it, so it differs from a plain exit with 9.
    result.ExitCode = end.Signal != 0 ? 128 + end.Signal : end.ExitCode;
  }
  return result;
}

}  // namespace quorvel::testing_support
