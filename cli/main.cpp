// quorvel-magic-cli: the optimiser without the window, for scripts and for
// checking figures.

#include <unistd.h>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "optimiser/single_run.h"
#include "output.h"
#include "run_command_line.h"
#include "terminal.h"

namespace {

// The result panel writes the ratio with the user's decimal separator.
std::string LocaleDecimalSeparator() {
  std::setlocale(LC_NUMERIC, "");
  const char* separator = std::localeconv()->decimal_point;
  std::string result = separator != nullptr && *separator != '\0' ? separator : ".";
  std::setlocale(LC_NUMERIC, "C");
  return result;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace quorvel::cli;
  // First of all: a closed stdout is noticed before anything opens a file.
  DescriptorOutput out(STDOUT_FILENO);
  CommandLineEnvironment environment;
  environment.DecimalSeparator = LocaleDecimalSeparator();
  environment.ShowProgress = ProgressBelongsOnStderr(STDOUT_FILENO, STDERR_FILENO);
  return RunCommandLine(std::vector<std::string>(argv, argv + argc), environment, out, std::cerr,
                        quorvel::OptimiserRun());
}
