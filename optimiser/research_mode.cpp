/*
 * Matches the whole text, without trimming or number parsing, so "01" and "+1" give Other.
 */
#include "research_mode.h"

namespace quorvel {

ResearchMode ResearchModeFromCode(std::string_view code) {
  if (code == "1") return ResearchMode::ProducePoints;
  if (code == "0") return ResearchMode::NoPoints;
  if (code == "-1") return ResearchMode::HiddenAnswer;
  return ResearchMode::Other;
}

}  // namespace quorvel
