#pragma once
// A comparison's words: its title and the entry that opens it, what a
// player chooses to compare, the headings of its table that are no figure's
// (result_figure_table.h names those), what its rows say where a figure is not
// one, the name its saved table is given, and the web page's own: its
// choice of no comparison and its pinned settings.

#include <array>
#include <string_view>

#include "services/comparison_variants.h"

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

// A variant named by what it changes (settings/option_form.h): the
// facilities built where the gub lacks one, "Všechna zařízení", or those it
// lacks, "Bez Kanálů , Noráku a Vodárny".
inline constexpr std::string_view kAllFacilities = "Všechna zařízení";
inline constexpr std::string_view kWithoutFacilities = "Bez";
inline constexpr std::string_view kAndTheLast = "a";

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
// The web page's choice of no comparison, before the kinds.
inline constexpr std::string_view kCompareNothing = "Nic";

// The saved table's name before the land and the race are put in
// (plan_file_names.h): "srovnani-50000-gin.csv".
inline constexpr std::string_view kComparisonFileName = "srovnani.csv";

// The web page's comparison table as a region of the page that scrolls on
// its own, and the mark of the player's own row before its name.
inline constexpr std::string_view kComparisonTable = "Tabulka srovnání";
inline constexpr std::string_view kOwnMark = "*";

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
