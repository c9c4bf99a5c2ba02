#include "comparison_rows.h"

#include <stdexcept>

#include "optimiser/comparison_order.h"
#include "optimiser/power_change.h"
#include "optimiser/result_rows.h"
#include "option_form.h"

namespace quorvel {
namespace {

// A field as CSV takes it: a label with a comma in it (without=kanaly,norak)
// in double quotes, a quote in it doubled.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// A sweep's header or row of the same run (result_rows.h), whose fields
// and "found" a comparison's row holds between its own.
std::string WithoutLineEnd(std::string line) {
  line.pop_back();
  return line;
}

}  // namespace

std::string VariantLabel(const GubSettings& own, const GubSettings& variant) {
  std::string label;
  for (const std::string& changed : settings::ChangedSettings(own, variant)) {
    label += (label.empty() ? "" : " ") + changed;
  }
  return label;
}

std::string PercentField(const ComparisonRow& row) {
  return row.PercentTenths ? PercentText(*row.PercentTenths, ".") : "";
}

std::string ComparisonCsvHeader() {
  return std::string(kVariantKey) + "," + WithoutLineEnd(CsvHeader()) + "," + kPowerChangeKey +
         "," + kPercentChangeKey + "\n";
}

std::string ComparisonCsvRow(std::string_view label, const ComparisonRow& row) {
  std::string text = CsvField(label) + "," + WithoutLineEnd(CsvRow(row.Outcome)) + ",";
  if (row.PowerChange) text += std::to_string(*row.PowerChange);
  return text + "," + PercentField(row) + "\n";
}

std::string ComparisonCsv(const std::vector<ComparisonRow>& rows) {
  const std::vector<const ComparisonRow*> inOrder = ComparisonRowsByVariant(rows);
  if (inOrder.empty() || !inOrder.front()->IsOwn()) {
    throw std::invalid_argument("a comparison's rows without the player's own");
  }
  const GubSettings& own = inOrder.front()->Settings;
  std::string csv = ComparisonCsvHeader();
  for (const ComparisonRow* row : inOrder) {
    csv += ComparisonCsvRow(VariantLabel(own, row->Settings), *row);
  }
  return csv;
}

}  // namespace quorvel
