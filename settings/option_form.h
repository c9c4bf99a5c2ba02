#pragma once
// A settings value written the command line's way, and the differences
// between two values named that way: what a script passes, what a link
// carries, what labels a comparison's rows.

#include <string>
#include <string_view>
#include <vector>

#include "optimiser/gub_settings.h"

namespace quorvel::settings {

struct OptionValue {
  std::string_view Key;
  std::string Value;
};

// The options a command line takes for these settings, in the table's
// order: every setting with an option of its own, except the facilities when
// none is missing and a count whose switch is off.
std::vector<OptionValue> OptionForm(const GubSettings& settings);

// "--acres 50000 --lairs 150 --race gin --research no".
std::string CommandLineText(const GubSettings& settings);

// "race=obr", "without=kanaly,norak", "research=yes", one for each setting
// whose value in `to` is not its value in `from`, in the table's order,
// with the value of `to`. A count is compared only where its switch is on
// in either; a switch that changes is named as one ("use-presets=yes").
std::vector<std::string> ChangedSettings(const GubSettings& from, const GubSettings& to);

// The same differences named in Czech for a player, in the settings table's
// words and the table's order, joined by " , ": "Rasa Brouček",
// "Všechna zařízení" (no facility missing any more), "Bez Kanálů , Noráku a
// Vodárny", "Věda ano", "Dračí Doupata 300", "Počítat s budovami ano".
// Empty where nothing differs.
std::string ChangesInWords(const GubSettings& from, const GubSettings& to);

// One Czech line naming the land, the dragon lairs, the race, the missing
// facilities, research and the counts in use, in the window's words:
// "Rozloha gubu 50000 akrů , Dračí Doupata 150 , Rasa Gin , chybí Kanály ,
// Norák , Věda ne".
std::string SettingsLine(const GubSettings& settings);

}  // namespace quorvel::settings
