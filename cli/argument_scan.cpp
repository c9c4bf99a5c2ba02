/*
 * Turns the typed words into a map from option name to value in two passes. The first looks only
 * for the help and version switches and ends the scan if it finds one; the second matches each
 * word against the caller's specs and passes what it finds to Record, the one place that writes
 * the map and so the one that catches a repeat. Every refusal is a thrown UsageError, so the
 * caller gets a complete scan or none.
 */
#include "argument_scan.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "short_list.h"
#include "usage_error.h"
#include "vocabulary/printable_text.h"

namespace quorvel::cli {
namespace {

// "-x", "--name", "--name=value": what looks like an option rather than a
// value. A negative number ("-5") is a value.
bool LooksLikeOption(std::string_view argument) {
  // The size test guards the read of argument[1]. An empty word and a lone "-" therefore count as
  // values, while "-.5" counts as an option because no digit follows the dash.
  if (argument.size() < 2 || argument[0] != '-') return false;
  return argument[1] == '-' || !(argument[1] >= '0' && argument[1] <= '9');
}

const OptionSpec* FindOption(std::span<const OptionSpec> options, std::string_view name) {
  // Only the exact name matches, so a shortened "--acr" is unknown. The pointer returned refers
  // into the caller's specs.
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const OptionSpec& o) { return o.Name == name; });
  return found == options.end() ? nullptr : &*found;
}

std::string OptionList(std::span<const OptionSpec> options) {
  std::string list;
  for (const OptionSpec& option : options) list += option.Name + ", ";
  return list + "--help and --version";
}

// The switches every command line has besides its own options.
bool IsHelpOrVersion(std::string_view name) {
  return name == "--help" || name == "-h" || name == "--version";
}

[[noreturn]] void RefuseUnknown(std::string_view name, std::span<const OptionSpec> options) {
  throw UsageError("unknown option " + Quoted(name) + "; the options are " + OptionList(options));
}

[[noreturn]] void RefuseSwitchTwice(std::string_view name) {
  throw UsageError(std::string(name) + " was given twice; give it once, without a value");
}

[[noreturn]] void RefuseValueOfSwitch(std::string_view name, std::string_view value) {
  throw UsageError(std::string(name) + " is a switch and takes no value, not " + Quoted(value));
}

// Named in the order typed, the first few of them: a script that passed a
// whole file as words gets a line that points at the mistake, not the file.
[[noreturn]] void RefuseStrays(const std::vector<std::string_view>& strays) {
  std::vector<std::string> quoted;
  for (std::size_t i = 0; i < strays.size() && i < kListedItems; ++i) {
    quoted.push_back(Quoted(strays[i]));
  }
  const char* what = strays.size() == 1 ? "unexpected argument " : "unexpected arguments ";
  // The full count goes in beside the capped list, which alone no longer tells how many strays
  // there were.
  throw UsageError(what + ShortList(quoted, strays.size(), " ") +
                   ": quorvel-magic-cli takes only options, each value right after its option "
                   "(see --help)");
}

void Record(ScannedArguments& scanned, const OptionSpec& option, std::string value) {
  const auto earlier = scanned.Values.find(option.Name);
  if (earlier == scanned.Values.end()) {
    scanned.Values.emplace(option.Name, std::move(value));
    return;
  }
  // A switch is stored with an empty value, so there are no two values to quote as the message
  // below does.
  if (!option.TakesValue()) {
    RefuseSwitchTwice(option.Name);
  }
  throw UsageError(option.Name + " was given twice (" + Quoted(earlier->second) + ", then " +
                   Quoted(value) + "); give it once, with " + option.Accepts);
}

}  // namespace

std::string ScannedArguments::ValueOr(std::string_view option, std::string_view fallback) const {
  // A switch that was given yields its stored "", not the fallback.
  const auto found = Values.find(option);
  return found == Values.end() ? std::string(fallback) : found->second;
}

ScannedArguments ScanArguments(std::span<const std::string> arguments,
                               std::span<const OptionSpec> options) {
  ScannedArguments scanned;
  for (const std::string& argument : arguments) {
    const bool help = argument == "--help" || argument == "-h";
    const bool version = argument == "--version";
    // Tested before the flags are updated, or the first --help would refuse itself. "--help -h" is
    // a repeat, since both set one flag; "--help --version" is not.
    if ((help && scanned.Help) || (version && scanned.Version)) RefuseSwitchTwice(argument);
    scanned.Help = scanned.Help || help;
    scanned.Version = scanned.Version || version;
  }
  // Values is still empty here, and nothing else has been checked: "--help --nonsense" is not
  // refused.
  if (scanned.Help || scanned.Version) return scanned;

  std::vector<std::string_view> strays;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!LooksLikeOption(argument)) {
      strays.push_back(argument);
      continue;
    }
    const std::size_t equals = argument.find('=');
    // Without "=" the position is npos and substr takes the whole word. The first "=" splits, so
    // "--acres=5=6" gives the value "5=6".
    const std::string_view name = argument.substr(0, equals);
    // Only "--help=1" and the like come here: the plain switches were taken above.
    if (IsHelpOrVersion(name)) RefuseValueOfSwitch(name, argument.substr(equals + 1));
    const OptionSpec* option = FindOption(options, name);
    if (option == nullptr) RefuseUnknown(name, options);
    if (!option->TakesValue()) {
      if (equals != std::string_view::npos) RefuseValueOfSwitch(name, argument.substr(equals + 1));
      Record(scanned, *option, "");
    } else if (equals != std::string_view::npos) {
      Record(scanned, *option, std::string(argument.substr(equals + 1)));
    } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      // The increment consumes the value, which the loop would otherwise meet again as a stray.
      // "--acres -5" records "-5", but in "--acres --json" the second word is not taken as a
      // value; one that starts with "--" has to be joined by "=".
      Record(scanned, *option, arguments[++i]);
    } else {
      throw UsageError(std::string(name) + " takes " + option->Accepts +
                       ", but no value followed it");
    }
  }
  // Held back until the loop ends, so that all strays are known and a bad option is reported ahead
  // of them.
  if (!strays.empty()) RefuseStrays(strays);
  return scanned;
}

}  // namespace quorvel::cli
