#pragma once
// A run's result as text: the result panel's lines with their Czech
// captions, one JSON object, or one CSV row of a sweep.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "optimiser/optimiser_result.h"
#include "optimiser/research_mode.h"

namespace quorvel::cli {

// One figure of a result, named as in the JSON and CSV output.
struct ResultField {
  const char* Key;
  std::variant<std::int32_t, std::string> Value;
};

// The figures in output order; the ratio is written with a full stop.
std::vector<ResultField> ResultFields(const RunOutcome& outcome);

std::string ResultPanelText(const RunOutcome& outcome, ResearchMode scienceMode,
                            std::string_view decimalSeparator);

nlohmann::ordered_json ResultJson(const RunOutcome& outcome);

std::string CsvHeader();
std::string CsvRow(const RunOutcome& outcome);

}  // namespace quorvel::cli
