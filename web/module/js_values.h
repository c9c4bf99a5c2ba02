#pragma once
// JavaScript values made in C++ for the module's answers (emscripten::val):
// texts, numbers, objects and arrays, and a setting's value as the page
// holds it.

#include <emscripten/val.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/settings_table.h"

namespace quorvel::web::js {

using emscripten::val;

// Made once, not at every answer that uses them: the page's module is a
// download.
val Text(std::string_view text);

// JavaScript's numbers hold every count and difference here exactly.
val Number(std::int64_t number);

val Object(std::initializer_list<std::pair<const char*, val>> members);

val Array(const std::vector<val>& items);

// A setting's value as the page holds it: a whole number as a number, one
// of a list and yes/no as the choice's key, a list as an array of keys.
val SettingValue(const settings::Setting& setting, std::int64_t value);

}  // namespace quorvel::web::js
