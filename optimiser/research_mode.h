#pragma once
// The answer to "must the gub produce research points?" as runs and the
// result panel read it. The research dialog's text codes "1", "0" and "-1"
// are parsed into it once, where they come in.

#include <string_view>

namespace quorvel {

enum class ResearchMode {
  Other,          // no answer yet, or one the dialog did not know: no research points
  ProducePoints,  // "1": the gub must also produce research points
  NoPoints,       // "0": no research points
  HiddenAnswer,   // "-1": no research points; the result panel alters two figures
};

// "1", "0" and "-1" exactly; every other text is Other.
ResearchMode ResearchModeFromCode(std::string_view code);

inline bool ProducesResearchPoints(ResearchMode mode) {
  return mode == ResearchMode::ProducePoints;
}

}  // namespace quorvel
