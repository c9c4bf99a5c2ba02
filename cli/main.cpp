// quorvel-magic-cli: the optimiser without the window, for scripts and for
// checking figures.

#include <clocale>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "command_line.h"
#include "optimiser/run_optimiser.h"
#include "result_output.h"
#include "sweep.h"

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
  using namespace quorvel;
  const cli::ParsedCommandLine parsed =
      cli::ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  std::cout << parsed.Stdout;
  std::cerr << parsed.Stderr;
  if (!parsed.Options) return parsed.ExitCode;

  const cli::CliOptions& options = *parsed.Options;
  if (options.Sweep) {
    cli::RunSweep(options, std::cout, ::isatty(STDERR_FILENO) == 1);
    return 0;
  }
  const RunOutcome outcome = RunSynchronously(FixedOptimiserInputs(options.Settings));
  if (options.Json) {
    std::cout << cli::ResultJson(outcome).dump() << "\n";
  } else {
    std::cout << cli::ResultPanelText(outcome, options.Settings.ScienceMode,
                                      LocaleDecimalSeparator());
  }
  return 0;
}
