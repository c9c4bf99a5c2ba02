/*
 * Builds JSON by appending text: JsonObject gathers its members in one string, and Text puts the
 * braces around them when asked. Key opens each member, so the comma and the escaping of the key
 * are settled in one place. ResultObject sends a row's fields through the same Add methods.
 */
#include "json_text.h"

#include <cstdio>
#include <variant>

namespace quorvel::web {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      json += escaped;
    } else {
      json += c;  // UTF-8 passes as it is
    }
  }
  return json + "\"";
}

void JsonObject::Key(std::string_view key) {
  if (!members_.empty()) members_ += ",";
  members_ += JsonString(key) + ":";
}

JsonObject& JsonObject::Add(std::string_view key, std::int64_t value) {
  Key(key);
  members_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::Add(std::string_view key, bool value) {
  Key(key);
  members_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::Add(std::string_view key, std::string_view text) {
  Key(key);
  members_ += JsonString(text);
  return *this;
}

// The text goes in unescaped and unchecked, so it must be valid JSON by itself.
JsonObject& JsonObject::AddRaw(std::string_view key, std::string_view json) {
  Key(key);
  members_ += json;
  return *this;
}

std::string JsonArray(const std::vector<std::string>& items) {
  std::string json = "[";
  for (const std::string& item : items) json += (json.size() > 1 ? "," : "") + item;
  return json + "]";
}

JsonObject ResultObject(const ResultRow& row) {
  JsonObject object;
  for (const ResultField& field : ResultFields(row)) {
    if (const auto* number = std::get_if<std::int32_t>(&field.Value)) {
      // Widened by hand, since a plain int32 would be ambiguous between the int64 and bool
      // overloads.
      object.Add(field.Key, std::int64_t{*number});
    } else {
      object.Add(field.Key, std::get<std::string>(field.Value));
    }
  }
  object.Add(kFoundKey, row.HasResult());
  return object;
}

}  // namespace quorvel::web
