#pragma once
// Keys and values in the text of a query, "key=value&key=value", encoded as a
// browser encodes an address: the web page's link and the settings the page
// hands its module.

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::settings {

struct QueryPair {
  std::string Key;
  std::string Value;  // "" for a key without "="
};

// The pairs in the order given, "#" or "?" first or not, decoded: "+" is a
// blank, "%XX" a byte, and a "%" not followed by two hexadecimal digits
// stays as it is. Empty pieces ("a=1&&b=2") are none.
std::vector<QueryPair> QueryPairs(std::string_view query);

// Keys, numbers and the commas, colons and semicolons between them (a pin's
// pairs, pin_text.h) stay readable; any other byte is escaped as "%XX".
std::string QueryEncoded(std::string_view text);

}  // namespace quorvel::settings
