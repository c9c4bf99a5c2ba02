#include "result_json.h"

#include <variant>

#include "formats/result_rows.h"

namespace quorvel::cli {

// Copies the result's fields into an object that keeps their order, each value in its own type,
// and puts the found flag last.
nlohmann::ordered_json ResultJson(const RunOutcome& outcome) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const ResultField& field : ResultFields(outcome)) {
    std::visit([&](const auto& value) { json[field.Key] = value; }, field.Value);
  }
  json[kFoundKey] = outcome.HasResult();
  return json;
}

}  // namespace quorvel::cli
