#pragma once
// The command line of quorvel-magic-cli: what a script may ask for, checked
// so that every bad value is refused with one line naming the option and
// what it accepts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "optimiser/gub_settings.h"
#include "optimiser/optimiser_inputs.h"
#include "services/comparison_variants.h"
#include "services/growth_plan.h"

namespace quorvel::cli {

struct CliOptions {
  GubSettings Gub;             // the settings as given, race and facilities themselves
  OptimiserSettings Settings;  // ForRun(Gub)
  bool Json = false;
  bool Csv = false;  // with Compare: the comparison as CSV
  std::optional<LandRange> Sweep;
  std::optional<std::int32_t> GrowTo;  // with Settings.Acres the land to grow from
  std::optional<ComparisonKind> Compare;
};

// What parsing ends in: options to run with, or text to print and an exit
// code (0 for --help and --version, kExitUsage for bad input).
struct ParsedCommandLine {
  std::optional<CliOptions> Options;
  int ExitCode = 0;
  std::string Stdout;
  std::string Stderr;
};

// arguments[0] is the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

inline constexpr const char* kProgram = "quorvel-magic-cli";

// Exit codes, as docs/command-line.md, --help and the man page name them.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;   // a run failed, or its output could not be written
inline constexpr int kExitUsage = 2;     // the command line was refused
inline constexpr int kExitNoResult = 3;  // a run (or a sweep's land size) found no mix

}  // namespace quorvel::cli
