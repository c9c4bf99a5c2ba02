#pragma once
// The names of what a comparison puts beside the player's settings, as the
// command line's --compare takes them and the web page's link carries them
// (compare=all).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "services/comparison_variants.h"

namespace quorvel {

struct ComparisonKindName {
  ComparisonKind Kind;
  std::string_view Key;  // ASCII, for scripts and links: "races", ...
};

// In the order --help lists them.
inline constexpr std::array<ComparisonKindName, 4> kComparisonKindNames{{
    {ComparisonKind::Races, "races"},
    {ComparisonKind::Facilities, "facilities"},
    {ComparisonKind::Research, "research"},
    {ComparisonKind::All, "all"},
}};

// The kind of a key, or nothing for text that is no key (keys only: a
// script's value is read exactly).
std::optional<ComparisonKind> ComparisonKindByKey(std::string_view key);

std::string_view ComparisonKindKey(ComparisonKind kind);

// What the option takes, as a message says it: "one of races, facilities,
// research, all".
std::string ComparisonKindsAccepted();

// The one line that refuses text for --compare, as the command line prints
// it and the link's correction carries it: "--compare takes one of races,
// facilities, research, all, not 'rasy'".
std::string ComparisonKindRefusal(std::string_view text);

}  // namespace quorvel
