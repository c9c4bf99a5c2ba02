// quorvel-magic-cli: the optimiser without the window, for scripts and for
// checking figures.

#include <unistd.h>
#include <iostream>
#include <string>
#include <vector>

#include "optimiser/single_run.h"
#include "output.h"
#include "platform/decimal_separator.h"
#include "run_command_line.h"
#include "terminal.h"

int main(int argc, char* argv[]) {
  using namespace quorvel::cli;
  // First of all: a closed stdout is noticed before anything opens a file.
  DescriptorOutput out(STDOUT_FILENO);
  CommandLineEnvironment environment;
  // The result panel writes the ratio with the user's decimal separator.
  environment.DecimalSeparator = platform::LocaleDecimalSeparator();
  environment.ShowProgress = ProgressBelongsOnStderr(STDOUT_FILENO, STDERR_FILENO);
  return RunCommandLine(std::vector<std::string>(argv, argv + argc), environment, out, std::cerr,
                        quorvel::OptimiserRun());
}
