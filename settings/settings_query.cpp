#include "settings_query.h"

#include "query_text.h"
#include "setting_rules.h"
#include "settings_table.h"

namespace quorvel::settings {

SettingsReading ReadSettingsQuery(std::string_view query, BadValues badValues) {
  SettingsReader reader(badValues, true);
  for (const QueryPair& pair : QueryPairs(query)) reader.Give(pair.Key, pair.Value);
  return {reader.Settings(), reader.Corrections()};
}

std::string SettingsQuery(const GubSettings& settings) {
  std::string query;
  for (const Setting& setting : SettingsTable()) {
    // A list with nothing chosen is left out, as the command line takes it.
    if (setting.Kind == SettingKind::ListOf && setting.Get(settings) == 0) continue;
    if (!query.empty()) query += '&';
    query += setting.Key;
    query += '=';
    query += QueryEncoded(ValueText(setting, setting.Get(settings)));
  }
  return query;
}

}  // namespace quorvel::settings
