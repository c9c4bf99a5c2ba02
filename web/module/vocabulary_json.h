#pragma once
// Everything the page writes or checks that the window and the command line
// also have: captions, figure names, race and facility names, limits, the
// link's keys. One JSON object, read once when the page starts, so that the
// page types none of it a third time.

#include <string>

namespace quorvel::web {

std::string VocabularyJson();

}  // namespace quorvel::web
