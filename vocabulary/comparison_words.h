#pragma once
// A comparison's words: its title and the entry that opens it, the headings
// of its table that are no figure's (figure_names.h names those), what its
// rows say where a figure is not one, and the web page's choice of a
// comparison and its pinned settings.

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

// What a comparison puts beside the player's settings, as a choice of the
// web page names it (comparison_kinds.h has the keys), and the choice of
// none.
inline constexpr std::string_view kCompareCaption = "Co srovnat :";
inline constexpr std::string_view kCompareNothing = "nic";
inline constexpr std::string_view kCompareRaces = "ostatní rasy";
inline constexpr std::string_view kCompareFacilities = "zařízení";
inline constexpr std::string_view kCompareResearch = "vědu";
inline constexpr std::string_view kCompareAll = "všechno";
// The comparison's table as a region of the page that scrolls on its own.
inline constexpr std::string_view kComparisonTable = "Tabulka srovnání";
// The row a comparison's table marks as the player's own, before its name.
inline constexpr std::string_view kOwnMark = "*";
// The suggested name of a comparison's CSV, before its land and race.
inline constexpr std::string_view kComparisonFileName = "srovnani.csv";

// Settings pinned beside the player's current ones, up to four columns.
inline constexpr std::string_view kPinsTitle = "Připnutá nastavení";
inline constexpr std::string_view kPinsTable = "Tabulka připnutých nastavení";
inline constexpr std::string_view kPin = "Připnout";
inline constexpr std::string_view kUnpin = "Odepnout";
// A pin's column, before its number: "Připnuté 1".
inline constexpr std::string_view kPinColumn = "Připnuté";
// The row naming what a pin changes against the current settings.
inline constexpr std::string_view kPinChanges = "Co je jinak";
// A figure of a pin that is not the current settings' figure: marked with
// the sign and said in words, not by colour alone.
inline constexpr std::string_view kDiffersMark = "≠";
inline constexpr std::string_view kDiffers = "liší se";
inline constexpr std::string_view kAlreadyPinned = "Tohle nastavení už je připnuté .";
inline constexpr std::string_view kPinsFull = "Víc připnout nejde , nejdřív nějaké odepni .";

}  // namespace quorvel::words
