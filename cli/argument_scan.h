#pragma once
// The first pass over a command line: which known option was given which
// value. Unknown options, repeated options, missing values, values given to
// switches and stray words are refused here, each with one line that names
// what was typed and what the option (or the program) accepts.

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::cli {

struct OptionSpec {
  std::string_view Name;       // "--acres"
  std::string_view ValueName;  // "N", "FROM:TO:STEP"; empty for a switch
  std::string_view Accepts;    // what it takes, as a message says it
  std::string_view Help;       // its line in --help
  bool TakesValue() const { return !ValueName.empty(); }
};

struct ScannedArguments {
  bool Help = false;
  bool Version = false;
  std::map<std::string_view, std::string> Values;  // by option name; "" for a switch

  bool Has(std::string_view option) const { return Values.contains(option); }
  // The option's value, or fallback when it was not given.
  std::string ValueOr(std::string_view option, std::string_view fallback) const;
};

// arguments without the program name. --help (or -h) anywhere asks for the
// help and --version for the version, whatever else was typed.
ScannedArguments ScanArguments(std::span<const std::string> arguments,
                               std::span<const OptionSpec> options);

}  // namespace quorvel::cli
