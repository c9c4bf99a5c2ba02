/*
 * Looks kinds and keys up in one table, which also supplies the list in the refusal, so what is
 * accepted and what the message offers stay in step.
 */
#include "comparison_kinds.h"

#include <stdexcept>

#include "option_names.h"
#include "setting_rules.h"
#include "vocabulary/printable_text.h"

namespace quorvel {

std::optional<ComparisonKind> ComparisonKindByKey(std::string_view key) {
  for (const ComparisonKindName& name : kComparisonKindNames) {
    // Exact match: "Races" or an empty text finds nothing.
    if (name.Key == key) return name.Kind;
  }
  return std::nullopt;
}

std::string_view ComparisonKindKey(ComparisonKind kind) {
  for (const ComparisonKindName& name : kComparisonKindNames) {
    if (name.Kind == kind) return name.Key;
  }
  // Reached only by a kind without a row in kComparisonKindNames.
  throw std::logic_error("a comparison of a kind that has no name");
}

std::string ComparisonKindsAccepted() {
  std::string keys;
  for (const ComparisonKindName& name : kComparisonKindNames) {
    // Empty keys mark the first name, which gets the lead-in instead of a comma.
    keys += keys.empty() ? "one of " : ", ";
    keys += name.Key;
  }
  return keys;
}

std::string ComparisonKindRefusal(std::string_view text) {
  std::string refusal = settings::OptionName(options::kCompare);
  refusal += " takes ";
  refusal += ComparisonKindsAccepted();
  refusal += ", not ";
  refusal += Quoted(text);
  return refusal;
}

}  // namespace quorvel
