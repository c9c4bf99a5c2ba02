#pragma once
// The window's texts and limits that the vocabulary holds, as the window's
// controls take them: the settings' captions and limits from the settings
// table, the result panel's captions from the result-figure table. The
// stored layout keeps where each one stands, and the blanks some of them end
// with.

#include <QString>
#include <cstdint>
#include <string_view>

#include "services/result_row.h"
#include "settings/settings_table.h"
#include "vocabulary/result_figure_table.h"

namespace vocabulary_text {

inline QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline const quorvel::settings::Setting& Setting(std::string_view key) {
  return quorvel::settings::SettingOf(key);
}

inline QString SettingCaption(std::string_view key) { return Text(Setting(key).Caption); }

// A setting's limits and default as a spin edit holds them.
inline std::int32_t Smallest(std::string_view key) {
  return static_cast<std::int32_t>(Setting(key).Smallest);
}
inline std::int32_t Largest(std::string_view key) {
  return static_cast<std::int32_t>(Setting(key).Largest);
}
inline std::int32_t Default(std::string_view key) {
  return static_cast<std::int32_t>(Setting(key).Default());
}

// The caption on the result panel of the figure a row's field holds:
// "Siločáry :".
inline QString FigureCaption(std::int32_t quorvel::ResultRow::*field) {
  return Text(quorvel::words::Captioned(quorvel::FigureOf(field).Name));
}

}  // namespace vocabulary_text
