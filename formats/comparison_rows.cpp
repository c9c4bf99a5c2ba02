#include "comparison_rows.h"

#include <stdexcept>

#include "result_rows.h"
#include "services/comparison_order.h"
#include "services/power_change.h"
#include "settings/option_form.h"

namespace quorvel {
namespace {

// A field as CSV takes it: a label with a comma in it (without=kanaly,norak)
// in double quotes, a quote in it doubled.
void AddCsvField(std::string& text, std::string_view field) {
  if (field.find_first_of(",\"\n") == std::string_view::npos) {
    text += field;
    return;
  }
  text += '"';
  for (const char c : field) {
    if (c == '"') text += '"';
    text += c;
  }
  text += '"';
}

// A sweep's header or row of the same run (result_rows.h), whose fields
// and "found" a comparison's row holds between its own: added without its
// line's end. Each part is added in turn, not joined with +, which keeps the
// web page's module small.
void AddWithoutLineEnd(std::string& text, const std::string& line) {
  text.append(line, 0, line.size() - 1);
}

}  // namespace

std::string VariantLabel(const GubSettings& own, const GubSettings& variant) {
  std::string label;
  for (const std::string& changed : settings::ChangedSettings(own, variant)) {
    if (!label.empty()) label += ' ';
    label += changed;
  }
  return label;
}

std::string VariantName(const GubSettings& own, const GubSettings& variant) {
  return settings::ChangesInWords(own, variant);
}

std::string PercentField(const ComparisonRow& row) {
  return row.PercentTenths ? PercentText(*row.PercentTenths, ".") : "";
}

std::string ComparisonCsvHeader() {
  std::string header(kVariantKey);
  header += ',';
  AddWithoutLineEnd(header, CsvHeader());
  header += ',';
  header += kPowerChangeKey;
  header += ',';
  header += kPercentChangeKey;
  header += '\n';
  return header;
}

std::string ComparisonCsvRow(std::string_view label, const ComparisonRow& row) {
  std::string text;
  AddCsvField(text, label);
  text += ',';
  AddWithoutLineEnd(text, CsvRow(row.Outcome));
  text += ',';
  if (row.PowerChange) text += std::to_string(*row.PowerChange);
  text += ',';
  text += PercentField(row);
  text += '\n';
  return text;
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
