// The module's face to JavaScript: the settings as a plain object, and the
// page's questions, each answered as JSON text.

#include <emscripten/bind.h>

#include "page_runs.h"
#include "vocabulary_json.h"

namespace {

using quorvel::web::PageSettings;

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
  emscripten::function("planRowJson", &quorvel::web::PlanRowJson);
}

}  // namespace
