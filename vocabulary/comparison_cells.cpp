/*
 * Turns a comparison's rows into table text: headings, a row's cells, and the keys of its figure
 * columns. One table of columns drives all three, so its order is the order on screen. Four
 * columns of the comparison's own (label, power, two changes) come before those figures.
 */
#include "comparison_cells.h"

#include <array>
#include <cstdint>

#include "comparison_rows.h"
#include "comparison_words.h"
#include "figure_names.h"
#include "optimiser/build_difference.h"
#include "optimiser/power_change.h"
#include "optimiser/result_rows.h"

namespace quorvel {
namespace {

struct FigureColumn {
  std::string_view Key;  // as optimiser/result_rows.h names the field
  std::string_view Heading;
  // A pointer to member, so one loop can read a different field of the row for each column.
  std::int32_t ResultRow::*Figure;
};

// The mix after the power, in the result panel's order.
constexpr std::array<FigureColumn, 8> kFigureColumns{{
    {"mages", words::kMages, &ResultRow::Mages},
    {"scientists", words::kScientists, &ResultRow::Scientists},
    {"ley_lines", words::kLeyLines, &ResultRow::LeyLines},
    {"universities", words::kUniversities, &ResultRow::Universities},
    {"houses", words::kHouses, &ResultRow::Houses},
    {"libraries", words::kLibraries, &ResultRow::Libraries},
    {"towers", words::kTowers, &ResultRow::Towers},
    {"labs", words::kLabs, &ResultRow::Labs},
}};

// Ties the column numbers declared elsewhere to this table: a figure added here alone fails the
// build.
static_assert(kPercentChangeColumn + 1 + kFigureColumns.size() == kComparisonColumnCount);

}  // namespace

std::vector<std::string> ComparisonHeadings() {
  std::vector<std::string> headings{std::string(words::kVariantHeading), std::string(words::kPower),
                                    std::string(words::kPowerChangeHeading),
                                    std::string(words::kPercentChangeHeading)};
  for (const FigureColumn& column : kFigureColumns) headings.emplace_back(column.Heading);
  return headings;
}

std::vector<std::string> ComparisonCells(const ComparisonRow& row, const GubSettings& own,
                                         std::string_view decimalSeparator) {
  std::vector<std::string> cells{row.IsOwn() ? std::string(words::kOwnSettings)
                                             : VariantLabel(own, row.Settings)};
  const std::string noChange(words::kNoChange);
  // A row without a mix ends after four cells, while the headings number 4 + 8 = 12, so a caller
  // must not index the figures unchecked.
  if (!row.Found()) {
    cells.insert(cells.end(), {std::string(words::kNoMix), noChange, noChange});
    return cells;
  }
  const ResultRow figures = RowOf(row.Outcome);
  cells.push_back(std::to_string(figures.Power));
  // A found row can still lack a change, since the player's own run may have found no mix.
  cells.push_back(row.PowerChange ? SignedDifference(*row.PowerChange) : noChange);
  cells.push_back(row.PercentTenths ? PercentText(*row.PercentTenths, decimalSeparator) : noChange);
  for (const FigureColumn& column : kFigureColumns) {
    cells.push_back(std::to_string(figures.*column.Figure));
  }
  return cells;
}

std::vector<std::string_view> ComparisonFigureKeys() {
  std::vector<std::string_view> keys;
  keys.reserve(kFigureColumns.size());
  for (const FigureColumn& column : kFigureColumns) keys.push_back(column.Key);
  return keys;
}

}  // namespace quorvel
