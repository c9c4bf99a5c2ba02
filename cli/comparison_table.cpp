#include "comparison_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "optimiser/build_difference.h"
#include "optimiser/comparison_order.h"
#include "optimiser/power_change.h"
#include "optimiser/result_rows.h"
#include "vocabulary/comparison_rows.h"
#include "vocabulary/comparison_words.h"
#include "vocabulary/figure_names.h"
#include "vocabulary/option_form.h"

namespace quorvel::cli {
namespace {

using Cells = std::vector<std::string>;

// The mark, the label and the three columns of power before the figures.
constexpr std::size_t kLeftAligned = 2;

// Characters rather than bytes: a Czech letter takes two bytes of UTF-8 and
// one column of the terminal.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

Cells HeadingCells() {
  Cells cells{"", std::string(words::kVariantHeading), std::string(words::kPower),
              std::string(words::kPowerChangeHeading), std::string(words::kPercentChangeHeading)};
  for (const std::string_view key : kComparisonFigureKeys)
    cells.emplace_back(words::FigureName(key));
  return cells;
}

// A row without a mix says so where its power would be, and has no figures:
// zeros would pass for a mix.
Cells RowCells(const ComparisonRow& row, const GubSettings& own,
               std::string_view decimalSeparator) {
  Cells cells{row.IsOwn() ? "*" : "",
              row.IsOwn() ? std::string(words::kOwnSettings) : VariantLabel(own, row.Settings)};
  const std::string noChange(words::kNoChange);
  if (!row.Found()) {
    cells.insert(cells.end(), {std::string(words::kNoMix), noChange, noChange});
    return cells;
  }
  cells.push_back(std::to_string(row.Outcome.Result.BestPower));
  cells.push_back(row.PowerChange ? SignedDifference(*row.PowerChange) : noChange);
  cells.push_back(row.PercentTenths ? PercentText(*row.PercentTenths, decimalSeparator) : noChange);
  const std::vector<ResultField> fields = ResultFields(row.Outcome);
  for (const std::string_view key : kComparisonFigureKeys) {
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const ResultField& f) { return f.Key == key; });
    cells.push_back(FieldText(*field));
  }
  return cells;
}

std::string Line(const Cells& cells, const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string padding(widths[i] - Width(cells[i]), ' ');
    if (i > 0) line += "  ";
    line += i < kLeftAligned ? cells[i] + padding : padding + cells[i];
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line + "\n";
}

}  // namespace

std::string ComparisonTable(const std::vector<ComparisonRow>& rows,
                            std::string_view decimalSeparator) {
  if (rows.empty() || !rows.front().IsOwn()) {
    throw std::invalid_argument("a comparison's table without the player's own row first");
  }
  const GubSettings& own = rows.front().Settings;
  std::vector<Cells> table{HeadingCells()};
  for (const ComparisonRow* row : RowsByPower(rows)) {
    table.push_back(RowCells(*row, own, decimalSeparator));
  }
  std::vector<std::size_t> widths(table.front().size(), 0);
  for (const Cells& cells : table) {
    for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], Width(cells[i]));
  }
  std::string text =
      std::string(words::kComparisonTitle) + " : " + settings::SettingsLine(own) + "\n";
  for (const Cells& cells : table) text += Line(cells, widths);
  return text;
}

}  // namespace quorvel::cli
