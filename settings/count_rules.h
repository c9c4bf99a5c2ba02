#pragma once
// The rules a switch's counts keep with the other settings, as the switch's
// row of the settings table states them (CountsTogether, Excludes, FitIn
// with FitWith). The reader checks them once every setting is read, so that
// the command line, a link and the web page's module refuse (or, reading a
// link, leave out) the same counts with the same line, naming them.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "optimiser/gub_settings.h"
#include "settings_reader.h"
#include "settings_table.h"

namespace quorvel::settings {

using GivenKeys = std::set<std::string, std::less<>>;

// The first rule of the switch's row that the settings break, as the
// correction that leaves its counts out (Used empty); none while the switch
// is off or every rule is kept.
std::optional<Correction> BrokenCountRule(const Setting& switchRow, const GubSettings& settings,
                                          const GivenKeys& given);

// The switch's counts as a message names them: "--ley-lines, --universities
// and --libraries (the buildings the gub has)".
std::string CountsNamed(const Setting& switchRow);

// The switch's counts left out: the switch off and every count at its
// default.
void LeaveCountsOut(const Setting& switchRow, GubSettings& settings);

}  // namespace quorvel::settings
