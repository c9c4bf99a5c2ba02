#pragma once
// Everything the page writes or checks that the window and the command line
// also have: the settings table, captions, figure names, limits, the CSV's
// header, and the build plan's header, columns and words. One object, read once when the page
// starts, so that the page types none of it again.

#include <emscripten/val.h>

namespace quorvel::web {

emscripten::val VocabularyAnswer();

}  // namespace quorvel::web
