#pragma once
// A settings value as the text of a query, keyed by the settings' keys:
//   acres=50000&lairs=150&race=obr&without=kanaly,norak&research=yes
//   &use-presets=yes&preset-houses=3000&preset-economic=0
// the command line's options without their dashes, and the switches too,
// which a form has boxes for. The web page hands its settings to the module
// so, and the module reads them here by the command line's rules.

#include <string>
#include <string_view>
#include <vector>

#include "optimiser/gub_settings.h"
#include "settings_reader.h"

namespace quorvel::settings {

struct SettingsReading {
  GubSettings Settings;
  std::vector<Correction> Corrections;
};

// A setting left out keeps its default; a count given turns its switch on
// unless the switch is given too. With BadValues::Refused the first bad
// value, unknown key or key given twice is thrown as SettingRefused.
SettingsReading ReadSettingsQuery(std::string_view query, BadValues badValues);

// Every setting, the switches included, in the table's order (a list with
// nothing chosen left out); read back by ReadSettingsQuery as the same
// settings.
std::string SettingsQuery(const GubSettings& settings);

}  // namespace quorvel::settings
