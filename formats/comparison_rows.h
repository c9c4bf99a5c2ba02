#pragma once
// A comparison's rows as every front end names and saves them: what a
// variant changes, written as the command line's option form ("race=obr",
// "without=kanaly,norak", "research=yes"; "without=" when it builds every
// facility), and the comparison as CSV, which the command line prints and the
// window saves byte for byte alike. Its columns are the JSON keys of the
// command line's comparison: "variant", a single run's keys with "found",
// then "power_change" and "power_change_percent".

#include <string>
#include <string_view>
#include <vector>

#include "optimiser/gub_settings.h"
#include "services/comparison_row.h"

namespace quorvel {

inline constexpr const char* kVariantKey = "variant";
inline constexpr const char* kPowerChangeKey = "power_change";
inline constexpr const char* kPercentChangeKey = "power_change_percent";

// The settings of `variant` that differ from `own`, in the option form and
// the settings table's order, joined by blanks; empty for the player's own.
std::string VariantLabel(const GubSettings& own, const GubSettings& variant);

// What the variant changes as a player reads it, in Czech
// (settings::ChangesInWords: "Rasa Obr", "Bez Kanálů a Noráku",
// "Všechna zařízení", "Věda ano"); empty for the player's own. Every table
// and chart shows it; the JSON and the CSV keep the option form.
std::string VariantName(const GubSettings& own, const GubSettings& variant);

// The percent as the CSV and the JSON write it ("+12.3", "-4.5", "0.0"),
// empty where the row has no change.
std::string PercentField(const ComparisonRow& row);

std::string ComparisonCsvHeader();
// One row, its label as given (VariantLabel of the player's settings). A row
// without a change leaves its two change fields empty.
std::string ComparisonCsvRow(std::string_view label, const ComparisonRow& row);
// The header and every row in the variants' order (whatever order the rows
// are given in), the first row's settings being the player's own.
std::string ComparisonCsv(const std::vector<ComparisonRow>& rows);

}  // namespace quorvel
