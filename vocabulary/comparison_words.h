#pragma once
// A comparison's words: its title and the entry that opens it, what a
// player chooses to compare, the headings of its table that are no figure's
// (figure_names.h names those), what its rows say where a figure is not
// one, and the name its saved table is given.

#include <array>
#include <string_view>

#include "optimiser/comparison_variants.h"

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

// The chart's bars of a variant with more power than the player's own, and
// with less.
inline constexpr std::string_view kGain = "Zisk";
inline constexpr std::string_view kLoss = "Ztráta";

// What to put beside the player's settings: the caption of the choice, and
// each kind's, in the order the command line's --compare lists the kinds.
inline constexpr std::string_view kCompareCaption = "Srovnat :";
struct ComparisonKindCaption {
  ComparisonKind Kind;
  std::string_view Caption;
};
inline constexpr std::array<ComparisonKindCaption, 4> kComparisonKindCaptions{{
    {ComparisonKind::Races, "Rasy"},
    {ComparisonKind::Facilities, "Zařízení"},
    {ComparisonKind::Research, "Věda"},
    {ComparisonKind::All, "Všechno"},
}};

// The saved table's name before the land and the race are put in
// (plan_file_names.h): "srovnani-50000-gin.csv".
inline constexpr std::string_view kComparisonFileName = "srovnani.csv";

}  // namespace quorvel::words
