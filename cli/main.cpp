// quorvel-magic-cli: the optimiser without the window, for scripts and for
// checking figures.

#include "optimiser/single_run.h"
#include "output.h"
#include "platform/decimal_separator.h"
#include "run_command_line.h"
#include "standard_streams.h"
#include "terminal.h"

int main(int argc, char* argv[]) {
  using namespace quorvel::cli;
  // First of all: a closed stdout is noticed before anything opens a file.
  DescriptorOutput out(kStandardOutput);
  CommandLineEnvironment environment;
  // The result panel writes the ratio with the user's decimal separator.
  environment.DecimalSeparator = platform::LocaleDecimalSeparator();
  environment.ShowProgress = ProgressBelongsOnStderr(kStandardOutput, kStandardError);
  return RunCommandLine(ProcessArguments(argc, argv), environment, out, StandardError(),
                        quorvel::OptimiserRun());
}
