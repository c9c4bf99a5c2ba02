#pragma once
// The names of the settings as scripts and links spell them: the command
// line's options and the keys of the web page's link, which are the same
// names without the two dashes. One list, so that a link a player shares and
// the command line a script runs never drift apart.

#include <array>
#include <string_view>

namespace quorvel::options {

inline constexpr std::string_view kAcres = "--acres";
inline constexpr std::string_view kGrowTo = "--grow-to";
inline constexpr std::string_view kSweep = "--sweep";
inline constexpr std::string_view kLairs = "--lairs";
inline constexpr std::string_view kRace = "--race";
inline constexpr std::string_view kWithout = "--without";
inline constexpr std::string_view kResearch = "--research";
inline constexpr std::string_view kPresetHouses = "--preset-houses";
inline constexpr std::string_view kPresetEconomic = "--preset-economic";
inline constexpr std::string_view kNonMagePeople = "--non-mage-people";
inline constexpr std::string_view kJson = "--json";

// The two answers of --research.
inline constexpr std::string_view kResearchYes = "yes";
inline constexpr std::string_view kResearchNo = "no";

// The options a link carries (all but the output switch).
inline constexpr std::array<std::string_view, 10> kLinkOptions{
    kAcres,        kLairs,          kRace,          kWithout, kResearch,
    kPresetHouses, kPresetEconomic, kNonMagePeople, kSweep,   kGrowTo,
};

// "--acres" -> "acres": the key of a link's fragment.
constexpr std::string_view LinkKey(std::string_view option) {
  return option.starts_with("--") ? option.substr(2) : option;
}

}  // namespace quorvel::options
