/*
 * Splits query text into decoded pairs and encodes values for the way back. QueryPairs cuts at the
 * separators first and decodes each piece afterwards, so an escaped "&" or "=" stays part of its
 * key or value. QueryEncoded escapes "+" and the blank, which Decoded would otherwise confuse.
 */
#include "query_text.h"

namespace quorvel::settings {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      // "%2C" gives 2 * 16 + 12 = 44, a comma; the two digits are then skipped so that they are
      // not copied as well.
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

std::vector<QueryPair> QueryPairs(std::string_view query) {
  if (query.starts_with('#') || query.starts_with('?')) query.remove_prefix(1);
  std::vector<QueryPair> pairs;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    if (!part.empty()) {
      // Only the first "=" separates: "a=b=c" is the key "a" with the value "b=c".
      const std::size_t equals = part.find('=');
      pairs.push_back({Decoded(part.substr(0, equals)),
                       equals == std::string_view::npos ? "" : Decoded(part.substr(equals + 1))});
    }
    query = amp == std::string_view::npos ? "" : query.substr(amp + 1);
  }
  return pairs;
}

std::string QueryEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // A plain char may be negative, and the shift below would then give an index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == ',' || c == ':' ||
                       c == ';';
    if (plain) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

}  // namespace quorvel::settings
