#include "comparison_table.h"

#include <algorithm>
#include <stdexcept>

#include "formats/comparison_cells.h"
#include "settings/option_form.h"
#include "vocabulary/comparison_words.h"

namespace quorvel::cli {
namespace {

using Cells = std::vector<std::string>;

// The mark and the label; the power's columns and the figures stand right.
constexpr std::size_t kLeftAligned = 2;

// Characters rather than bytes: a Czech letter takes two bytes of UTF-8 and
// one column of the terminal.
std::size_t Width(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The table's cells after a column of its own for the mark of the player's
// row.
Cells Marked(std::string_view mark, Cells cells) {
  cells.insert(cells.begin(), std::string(mark));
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
  std::vector<Cells> table{Marked("", ComparisonHeadings())};
  for (const ComparisonRow* row : ComparisonRowsByPower(rows)) {
    table.push_back(Marked(row->IsOwn() ? "*" : "", ComparisonCells(*row, own, decimalSeparator)));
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
