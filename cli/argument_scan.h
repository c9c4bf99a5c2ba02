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
  std::string Name;       // "--acres"
  std::string ValueName;  // "N", "FROM:TO:STEP"; empty for a switch
  std::string Accepts;    // what it takes, as a message says it
  std::string Help;       // what --help says of it, wrapped to fit
  bool TakesValue() const { return !ValueName.empty(); }
};

struct ScannedArguments {
  bool Help = false;
  bool Version = false;
  std::map<std::string, std::string, std::less<>> Values;  // by option name; "" for a switch

  bool Has(std::string_view option) const { return Values.contains(option); }
  // The option's value, or fallback when it was not given.
  std::string ValueOr(std::string_view option, std::string_view fallback) const;
};

// arguments without the program name. --help (or -h) anywhere asks for the
// help and --version for the version, whatever else was typed; given twice,
// either is refused like any other option given twice.
ScannedArguments ScanArguments(std::span<const std::string> arguments,
                               std::span<const OptionSpec> options);

}  // namespace quorvel::cli
