// The module's face to JavaScript: the settings as a plain object, and the
// page's questions, each answered as JSON text.

#include <emscripten/bind.h>

#include <cstdint>

#include "page_runs.h"
#include "vocabulary/land_limits.h"
#include "vocabulary_json.h"

namespace {

using quorvel::web::PageSettings;

// 0 for a sound range, else which part is wrong, in the order the rule
// checks them: 1 From, 2 To, 3 the step, 4 To below From.
int LandRangeFaultNumber(double from, double to, double step) {
  // JavaScript's numbers may be anything; no land is this far out, and a
  // number that is none (NaN) fails every check as the far-out ones do.
  const auto whole = [](double x) -> std::int64_t {
    return x >= -1e15 && x <= 1e15 ? static_cast<std::int64_t>(x) : std::int64_t{-1};
  };
  return static_cast<int>(quorvel::CheckLandRange(whole(from), whole(to), whole(step)));
}

EMSCRIPTEN_BINDINGS(quorvel_magic) {
  emscripten::value_object<PageSettings>("PageSettings")
      .field("acres", &PageSettings::Acres)
      .field("lairs", &PageSettings::Lairs)
      .field("race", &PageSettings::Race)
      .field("without", &PageSettings::Without)
      .field("research", &PageSettings::Research)
      .field("usePresets", &PageSettings::UsePresets)
      .field("presetHouses", &PageSettings::PresetHouses)
      .field("presetEconomic", &PageSettings::PresetEconomic)
      .field("useNonMagePeople", &PageSettings::UseNonMagePeople)
      .field("nonMagePeople", &PageSettings::NonMagePeople);
  emscripten::function("vocabularyJson", &quorvel::web::VocabularyJson);
  emscripten::function("runJson", &quorvel::web::RunJson);
  emscripten::function("growToJson", &quorvel::web::GrowToJson);
  emscripten::function("planRowsJson", &quorvel::web::PlanRowsJson);
  // The planner's range rule and its default target, as the window's planner
  // applies them.
  emscripten::function("landRangeFault", &LandRangeFaultNumber);
  emscripten::function("defaultGrowthTarget", &quorvel::DefaultGrowthTarget);
}

}  // namespace
