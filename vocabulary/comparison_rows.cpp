#include "comparison_rows.h"

#include <algorithm>
#include <stdexcept>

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
  std::string header = std::string(kVariantKey) + ",";
  for (const ResultField& field : ResultFields(ResultRow{})) {
    header += std::string(field.Key) + ",";
  }
  return header + kFoundKey + "," + kPowerChangeKey + "," + kPercentChangeKey + "\n";
}

std::string ComparisonCsvRow(std::string_view label, const ComparisonRow& row) {
  std::string text = CsvField(label) + ",";
  for (const ResultField& field : ResultFields(row.Outcome)) text += FieldText(field) + ",";
  text += FoundText(row.Found()) + ",";
  if (row.PowerChange) text += std::to_string(*row.PowerChange);
  return text + "," + PercentField(row) + "\n";
}

std::string ComparisonCsv(const std::vector<ComparisonRow>& rows) {
  std::vector<const ComparisonRow*> inOrder;
  inOrder.reserve(rows.size());
  for (const ComparisonRow& row : rows) inOrder.push_back(&row);
  std::stable_sort(
      inOrder.begin(), inOrder.end(),
      [](const ComparisonRow* a, const ComparisonRow* b) { return a->Variant < b->Variant; });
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
