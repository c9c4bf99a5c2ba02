/*
 * Makes the list of options once and lays it out as the help. MakeOptions turns the settings that
 * have an option of their own into specs, then adds the options that choose the run and the form
 * of its output. CommandLineOptions keeps that list for the whole process, and HelpText passes
 * each spec to HelpEntry, which sets the usage beside the description broken up by Wrapped. The
 * two layout constants tie these together: the description is wrapped to the width that is left
 * after the usage column.
 */
#include "option_specs.h"

#include <algorithm>
#include <limits>

#include "command_line.h"
#include "settings/comparison_kinds.h"
#include "settings/land_range_text.h"
#include "settings/option_names.h"
#include "settings/setting_rules.h"
#include "settings/settings_table.h"
#include "settings/whole_number.h"

namespace quorvel::cli {
namespace {

using settings::Setting;
using settings::SettingKind;

// The help's descriptions start in this column and end before the 80th.
constexpr std::size_t kHelpColumn = 30;
// 79 - 30 = 49 characters for a line of description, which fill columns 30 to 78 counted from 0.
constexpr std::size_t kHelpWidth = 79 - kHelpColumn;

// The words of text in lines of at most kHelpWidth characters (a word
// longer than that has a line of its own), joined by "\n".
std::string Wrapped(std::string_view text) {
  std::string lines;
  std::size_t lineLength = 0;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? "" : text.substr(blank + 1);
    // A leading blank, or two blanks in a row, gives an empty word; skipping it leaves one blank
    // between words in the output.
    if (word.empty()) continue;
    // The 1 is the blank before the word: after 40 characters a word of 8 still fits (40 + 1 + 8 =
    // 49), while one of 9 starts a new line. Asking for lineLength > 0 first keeps a word longer
    // than the width from putting an empty line before itself at the start.
    if (lineLength > 0 && lineLength + 1 + word.size() > kHelpWidth) {
      lines += "\n";
      lineLength = 0;
    } else if (lineLength > 0) {
      lines += " ";
      ++lineLength;
    }
    lines += word;
    lineLength += word.size();
  }
  return lines;
}

// The keys of the setting's choices in the table's order, with the separator only between them;
// empty for a setting without choices.
std::string Keys(const Setting& setting, std::string_view separator) {
  std::string keys;
  for (const settings::Choice& choice : setting.Choices) {
    if (!keys.empty()) keys += separator;
    keys += choice.Key;
  }
  return keys;
}

// The placeholder that follows the option in its usage, as N in "--acres N". A yes/no setting must
// have at least two choices, since at() throws otherwise. The return after the switch serves a
// kind that has no case.
std::string ValueName(const Setting& setting) {
  switch (setting.Kind) {
    case SettingKind::WholeNumber:
      return "N";
    case SettingKind::OneOf:
      return "NAME";
    case SettingKind::ListOf:
      return "LIST";
    case SettingKind::YesNo:
      // "yes|no": the answer that changes something first.
      return std::string(setting.Choices.at(1).Key) + "|" + std::string(setting.Choices.at(0).Key);
  }
  return "";
}

// Its description, then its limits or keys and its default.
std::string SettingHelp(const Setting& setting) {
  std::string help(setting.Help);
  switch (setting.Kind) {
    case SettingKind::WholeNumber:
      // Limits of 0 and 100 are written ", 0..100". The greatest 32-bit number stands for no upper
      // limit, so the same setting with that as its Largest reads ", 0 or more".
      help += ", " + std::to_string(setting.Smallest) +
              (setting.Largest == std::numeric_limits<std::int32_t>::max()
                   ? " or more"
                   : ".." + std::to_string(setting.Largest));
      break;
    case SettingKind::OneOf:
      help += ": " + Keys(setting, " ") + ", or the Czech name";
      break;
    case SettingKind::ListOf:
      help += ", a comma list of " + Keys(setting, " ") + ", or nothing (" +
              settings::OptionName(setting.Key) + "=) for none";
      return help;  // none missing is also the option left out
    case SettingKind::YesNo:
      break;
  }
  // The land has no default here: a run is for a land the script names.
  if (setting.Key != kLandKey && setting.Switch.empty()) {
    // ValueText writes the default in the form a value of this setting has, rather than as a bare
    // number. A setting with a Switch gets no default in its help.
    help += " (default " + settings::ValueText(setting, setting.Default()) + ")";
  }
  return help;
}

// The order of the pushes is the order in the help: the settings as the table lists them, then
// what to run, then how to print it. Each spec holds the name, the value's placeholder, what is
// accepted and the description.
std::vector<OptionSpec> MakeOptions() {
  std::vector<OptionSpec> options;
  for (const Setting& setting : settings::SettingsTable()) {
    if (!setting.OwnOption) continue;
    options.push_back({settings::OptionName(setting.Key), ValueName(setting),
                       settings::Accepts(setting), SettingHelp(setting)});
  }
  const Setting& land = settings::SettingOf(kLandKey);
  // The land to grow to is not a setting of its own, so it borrows the limits of the land setting:
  // both ends of a growth step are described with the same range.
  options.push_back({settings::OptionName(options::kGrowTo), "B",
                     WholeNumberRange(land.Smallest, land.Largest),
                     "with --acres A: the best mix at A and at B, and what to build more (or "
                     "less) to grow from A to B; with BUILDINGS, B at least A: the best mix at B "
                     "that keeps every building, the best without that and what keeping costs"});
  options.push_back({settings::OptionName(options::kSweep), "FROM:TO:STEP", LandRangeAccepts(),
                     "a run per land size FROM, FROM+STEP, ... TO, as CSV; with BUILDINGS, the "
                     "gub's at FROM, a build plan: each step the best mix that keeps the step "
                     "before, with what it builds"});
  options.push_back(
      {settings::OptionName(options::kCompare), "KIND", ComparisonKindsAccepted(),
       "with --acres N: these settings against their variants, one run each, as a table "
       "sorted by power with each one's change of power: the other races (races), each "
       "facility built or lost and all four built (facilities), the other research answer "
       "(research), or all three (all)"});
  // The two print switches have an empty placeholder, as there is no value to name.
  options.push_back({settings::OptionName(options::kJson), "", "a switch without a value",
                     "one JSON object instead of the result panel's lines (JSON lines with "
                     "--sweep and --compare)"});
  options.push_back({settings::OptionName(options::kCsv), "", "a switch without a value",
                     "with --compare: the comparison as CSV, in the order of its variants"});
  return options;
}

// One option's lines of the help: its usage, then its description.
std::string HelpEntry(const OptionSpec& option) {
  std::string usage = "  " + option.Name;
  if (option.TakesValue()) usage += " " + option.ValueName;
  // Pads a short usage to column 30, where the description starts. A usage of 29 characters
  // becomes 31 instead, so that at least two blanks part it from the description.
  usage.resize(std::max(usage.size() + 2, kHelpColumn), ' ');
  std::string entry;
  const std::string lines = Wrapped(option.Help);
  // rest is a view into lines, which therefore has to be a named string that lives until the loop
  // ends.
  std::string_view rest = lines;
  // The first pass runs even for an empty description, so that the usage is still printed. Later
  // passes indent by kHelpColumn blanks in place of the usage.
  for (bool first = true; !rest.empty() || first; first = false) {
    const std::size_t newline = rest.find('\n');
    entry += (first ? usage : std::string(kHelpColumn, ' ')) +
             std::string(rest.substr(0, newline)) + "\n";
    rest = newline == std::string_view::npos ? "" : rest.substr(newline + 1);
  }
  return entry;
}

}  // namespace

// Built on the first call and never changed after it, so the reference, and views into its
// strings, stay valid until the program exits.
const std::vector<OptionSpec>& CommandLineOptions() {
  static const std::vector<OptionSpec> options = MakeOptions();
  return options;
}

// The usage lines follow GNU's "Usage:" and "  or:" form, which help2man
// turns into the man page's SYNOPSIS, one line each.
std::string HelpText() {
  const std::string program = kProgram;
  std::string text = "Usage: " + program + " --acres N [OPTIONS]\n" +                          //
                     "  or:  " + program + " --acres A --grow-to B [OPTIONS]\n" +              //
                     "  or:  " + program + " --sweep FROM:TO:STEP [OPTIONS]\n" +               //
                     "  or:  " + program + " --acres N --compare KIND [OPTIONS]\n" +           //
                     "  or:  " + program + " --acres A BUILDINGS [--grow-to B] [OPTIONS]\n" +  //
                     "  or:  " + program + " --sweep FROM:TO:STEP BUILDINGS [OPTIONS]\n\n" +
                     "Finds the mix of ley lines, universities and libraries that gives a\n"
                     "gub's mages the greatest magic power while the scientists cover the\n"
                     "research demand.\n\n"
                     "BUILDINGS is --ley-lines N --universities N --libraries N, the buildings\n"
                     "the gub has: how good that mix is against the best one, with --grow-to B\n"
                     "what to build at B without razing any of them, with --sweep a build plan.\n"
                     "\nOptions:\n";
  for (const OptionSpec& option : CommandLineOptions()) text += HelpEntry(option);
  // The help and version switches are not in CommandLineOptions, so their lines are typed here,
  // with blanks that do not follow a change of kHelpColumn. The exit codes are plain text too and
  // have to be kept in step with the codes the program returns.
  text +=
      "  -h, --help                  this help\n"
      "  --version                   the program's version\n\n"
      "Exit status:\n"
      "  0  done: the whole output was written\n"
      "  1  a run failed, or the output could not be written\n"
      "  2  the command line was refused\n"
      "  3  no result: the search found no mix of buildings that gives the mages\n"
      "     any power with these settings (a sweep: at one land size or more; a\n"
      "     comparison: with the settings given, whatever its variants found; both\n"
      "     still write every row, with found false where none was found;\n"
      "     BUILDINGS: the gub's own mix, or the best that keeps it, gives the\n"
      "     mages none)\n"
      "Codes 1 to 3 come with one line on stderr saying why (none for 1 when\n"
      "the reader of a pipe went away).\n";
  return text;
}

}  // namespace quorvel::cli
