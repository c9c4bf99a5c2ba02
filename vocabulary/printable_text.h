#pragma once
// Typed text as a message may show it: on one line, and never able to steer
// the terminal it is shown on.

#include <string>
#include <string_view>

namespace quorvel {

// The text with every character a terminal would act on written as an
// escape: control characters (\n, \t, \x1b, ...), DEL, the C1 controls, line
// and paragraph separators and the marks that reorder text on screen, plus
// bytes that are not UTF-8. A backslash is doubled so that an escape is never
// ambiguous. Czech letters and other printable text stay as typed.
std::string Printable(std::string_view text);

// Printable text in single quotes, cut after kQuotedCharacters characters (a
// message echoes what was typed to point at it, not to reproduce it).
std::string Quoted(std::string_view text);

inline constexpr std::size_t kQuotedCharacters = 60;

}  // namespace quorvel
