/*
 * Makes typed text fit to show in a message by walking it one UTF-8 character at a time.
 * NextCharacter decodes and validates, ActsOnTheTerminal picks what must not be printed raw, and
 * Escape spells it out. PrintablePrefix joins them in one loop, which Printable runs over the
 * whole text and Quoted up to a limit.
 */
#include "printable_text.h"

#include <cstdint>
#include <cstdio>

namespace quorvel {
namespace {

// One character of UTF-8 text, or one byte that does not start a valid one.
struct Character {
  char32_t CodePoint = 0;
  std::size_t Length = 1;
  bool Valid = false;
};

// The text must not be empty. An invalid sequence returns the default Character, whose length of 1
// lets the caller escape one byte and try again at the next. The bytes C5 99 give 5 * 64 + 0x19 =
// 0x159, "ř".
Character NextCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t codePoint = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // The smallest value for each length rejects overlong forms: C0 80 would decode to 0, which
  // needs only one byte. Surrogates and values above 0x10FFFF are no characters in UTF-8 either.
  if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return {};
  return {codePoint, length, true};
}

// Characters that move the cursor, start an escape sequence, break the line
// or reorder what follows them on screen.
bool ActsOnTheTerminal(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Escape(char32_t c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  char escaped[12];
  if (c <= 0xFF) {
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
  } else {
    // Four digits are enough, as the highest character passed here is 0x2069.
    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
  }
  return escaped;
}

std::string PrintablePrefix(std::string_view text, std::size_t maxCharacters, bool& cut) {
  std::string shown;
  std::size_t characters = 0;
  cut = false;
  while (!text.empty()) {
    // The limit counts characters read, not written, so an escape such as \x1b counts as one. The
    // test runs only while text is left, so a text of exactly the limit is not marked as cut.
    if (characters == maxCharacters) {
      cut = true;
      break;
    }
    const Character c = NextCharacter(text);
    if (!c.Valid) {
      shown += Escape(static_cast<unsigned char>(text[0]));
    } else if (c.CodePoint == '\\') {
      shown += "\\\\";
    } else if (ActsOnTheTerminal(c.CodePoint)) {
      shown += Escape(c.CodePoint);
    } else {
      shown += text.substr(0, c.Length);
    }
    text.remove_prefix(c.Length);
    ++characters;
  }
  return shown;
}

}  // namespace

std::string Printable(std::string_view text) {
  bool cut = false;
  // A character takes at least one byte, so the byte count is a limit that never cuts.
  return PrintablePrefix(text, text.size(), cut);
}

std::string Quoted(std::string_view text) {
  bool cut = false;
  const std::string shown = PrintablePrefix(text, kQuotedCharacters, cut);
  return "'" + shown + (cut ? "...'" : "'");
}

}  // namespace quorvel
