#pragma once
// The command line of quorvel-magic-cli: what a script may ask for, checked
// so that every bad value is refused with one line naming the option.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "optimiser/optimiser_inputs.h"

namespace quorvel::cli {

// Land sizes FROM, FROM + STEP, ... up to TO.
struct SweepRange {
  std::int32_t From = 0;
  std::int32_t To = 0;
  std::int32_t Step = 1;
  std::vector<std::int32_t> Sizes() const;
};

struct CliOptions {
  OptimiserSettings Settings;
  bool Json = false;
  std::optional<SweepRange> Sweep;
};

// What parsing ends in: options to run with, or text to print and an exit
// code (0 for --help and --version, 2 for bad input).
struct ParsedCommandLine {
  std::optional<CliOptions> Options;
  int ExitCode = 0;
  std::string Stdout;
  std::string Stderr;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

inline constexpr int kMinAcres = 10000;
inline constexpr int kMaxAcres = 500000;
inline constexpr int kMaxLairs = 1000;

}  // namespace quorvel::cli
