#pragma once
// The options of quorvel-magic-cli and its --help, made from the settings
// table: every setting with an option of its own, then the options that say
// what to run and how to print it. The help's limits, keys and defaults
// come from the table, never typed again.

#include <string>
#include <string_view>
#include <vector>

#include "argument_scan.h"

namespace quorvel::cli {

// The setting a single run and --grow-to take as their land; --sweep takes
// a range of lands instead.
inline constexpr std::string_view kLandKey = "acres";

const std::vector<OptionSpec>& CommandLineOptions();

std::string HelpText();

}  // namespace quorvel::cli
