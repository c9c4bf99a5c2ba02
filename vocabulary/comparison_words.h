#pragma once
// A comparison's words: its title and the entry that opens it, the headings
// of its table that are no figure's (figure_names.h names those), and what
// its rows say where a figure is not one.

#include <string_view>

namespace quorvel::words {

inline constexpr std::string_view kComparisonTitle = "Srovnání";
inline constexpr std::string_view kComparisonOpen = "Srovnání…";
inline constexpr std::string_view kVariantHeading = "Varianta";
inline constexpr std::string_view kPowerChangeHeading = "Změna síly";
inline constexpr std::string_view kPercentChangeHeading = "Změna %";
// The player's own row, whose label is empty.
inline constexpr std::string_view kOwnSettings = "Tvoje nastavení";
// A row whose run found no mix, where its power would be.
inline constexpr std::string_view kNoMix = "bez výsledku";
// A change that is none: the row or the player's own found no mix.
inline constexpr std::string_view kNoChange = "–";

}  // namespace quorvel::words
