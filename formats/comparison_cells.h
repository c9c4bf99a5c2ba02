#pragma once
// A comparison's table as every front end shows it: its columns under Czech
// headings and each row's cells as text, its rows sorted by power, the
// greatest first (rows of the same power, and every row without a mix, in
// the variants' order; services/comparison_order.h): the command line prints them, the window
// shows them with the locale's digit groups. The player's own row is named "Tvoje nastavení"; a row
// without a mix says "bez výsledku" where its power would be, "–" for its change and has no figures
// of a mix, since zeros would pass for one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/gub_settings.h"
#include "services/comparison_order.h"  // the table's order: ComparisonRowsByPower
#include "services/comparison_row.h"

namespace quorvel {

// The columns before the mix's figures.
inline constexpr std::size_t kVariantColumn = 0;
inline constexpr std::size_t kPowerColumn = 1;
inline constexpr std::size_t kPowerChangeColumn = 2;
inline constexpr std::size_t kPercentChangeColumn = 3;
// Varianta, Síla, Změna síly, Změna %, then the figures of the mix the
// result-figure table shows in a comparison, in the result panel's order:
// Mágové, Vědci, Siločáry, Univerzity, Domky, Knihovny, Magický Věže,
// Laboratoře.
std::size_t ComparisonColumnCount();

std::vector<std::string> ComparisonHeadings();

// The row's cells under those headings: the variant named in Czech
// (VariantName; "Tvoje nastavení" for the player's own), the power and the
// mix's figures in plain digits, the change signed ("+2589323", "-500741",
// "0"), the percent with the decimal separator given ("+15.9", "0.0"). A
// row without a mix has its first four cells only.
std::vector<std::string> ComparisonCells(const ComparisonRow& row, const GubSettings& own,
                                         std::string_view decimalSeparator);

}  // namespace quorvel
