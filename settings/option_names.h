#pragma once
// The command line's options that are no setting: what to run and how to
// print it. Like the settings' keys (settings_table.h), a key here is the
// option's name without the two dashes, and the web page's link carries
// --grow-to, --sweep and --compare under these keys.

#include <string_view>

namespace quorvel::options {

inline constexpr std::string_view kGrowTo = "grow-to";
inline constexpr std::string_view kSweep = "sweep";
inline constexpr std::string_view kJson = "json";
inline constexpr std::string_view kCompare = "compare";
inline constexpr std::string_view kCsv = "csv";

}  // namespace quorvel::options
