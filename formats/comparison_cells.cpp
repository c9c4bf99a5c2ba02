/*
 * Turns a comparison row into display text under matching headings. Four fixed columns come first,
 * and one shared list of figures then supplies the column count, the remaining headings and the
 * cells, so the three agree. A row without a mix stops after the fixed columns.
 */
#include "comparison_cells.h"

#include <cstdint>

#include "comparison_rows.h"
#include "services/build_difference.h"
#include "services/power_change.h"
#include "services/result_row.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/result_figure_table.h"

namespace quorvel {
namespace {

// The mix after the power, in the result panel's order.
std::span<const ResultFigure* const> FigureColumns() { return InPanelOrder(Shown::Comparison); }

}  // namespace

// The last fixed index plus one is the number of fixed columns: with eight figures, 3 + 1 + 8 =
// 12.
std::size_t ComparisonColumnCount() { return kPercentChangeColumn + 1 + FigureColumns().size(); }

std::vector<std::string> ComparisonHeadings() {
  std::vector<std::string> headings{
      std::string(words::kVariantHeading), std::string(FigureOf(&ResultRow::Power).Name),
      std::string(words::kPowerChangeHeading), std::string(words::kPercentChangeHeading)};
  for (const ResultFigure* column : FigureColumns()) headings.emplace_back(column->Name);
  return headings;
}

std::vector<std::string> ComparisonCells(const ComparisonRow& row, const GubSettings& own,
                                         std::string_view decimalSeparator) {
  std::vector<std::string> cells{row.IsOwn() ? std::string(words::kOwnSettings)
                                             : VariantName(own, row.Settings)};
  const std::string noChange(words::kNoChange);
  if (!row.Found()) {
    // With the name already in place these make four cells, fewer than ComparisonColumnCount, so a
    // caller must check the size before indexing a figure's column.
    cells.insert(cells.end(), {std::string(words::kNoMix), noChange, noChange});
    return cells;
  }
  const ResultRow figures = RowOf(row.Outcome);
  cells.push_back(std::to_string(figures.Power));
  // Each change is tested on its own, since either optional may be empty although the row has a
  // mix.
  cells.push_back(row.PowerChange ? SignedDifference(*row.PowerChange) : noChange);
  cells.push_back(row.PercentTenths ? PercentText(*row.PercentTenths, decimalSeparator) : noChange);
  for (const ResultFigure* column : FigureColumns()) {
    cells.push_back(std::to_string(column->NumberOf(figures)));
  }
  return cells;
}

}  // namespace quorvel
