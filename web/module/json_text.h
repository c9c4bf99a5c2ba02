#pragma once
// A small JSON writer for the module's answers. The module cannot use the
// command line's JSON library (its package points at the host's headers), and
// it writes only flat objects of numbers, texts and booleans, in the order
// the command line writes them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "optimiser/result_rows.h"

namespace quorvel::web {

// A text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

// One object built member by member, in the order they are added.
class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::int64_t value);
  JsonObject& Add(std::string_view key, bool value);
  JsonObject& Add(std::string_view key, std::string_view text);
  JsonObject& Add(std::string_view key, const char* text) {
    return Add(key, std::string_view(text));
  }
  // A member whose value is already JSON text: an object, an array, null.
  JsonObject& AddRaw(std::string_view key, std::string_view json);
  std::string Text() const { return "{" + members_ + "}"; }

 private:
  void Key(std::string_view key);
  std::string members_;
};

// An array of values that are already JSON text.
std::string JsonArray(const std::vector<std::string>& items);

// The result's figures as the command line's --json gives them: the fields
// of the row in their order with their types, then "found".
JsonObject ResultObject(const ResultRow& row);

}  // namespace quorvel::web
