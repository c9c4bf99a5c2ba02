#pragma once
// The Czech names of a result's figures, as the front ends show them: the
// command line's result panel and "what to build", the planner's table,
// chart and "Co postavit", and the web page. The window's own result panel
// keeps its captions in its stored layout, where they are laid out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/build_difference.h"

namespace quorvel::words {

inline constexpr std::string_view kAcres = "Akry";
inline constexpr std::string_view kPower = "Síla";
inline constexpr std::string_view kMages = "Mágové";
inline constexpr std::string_view kScientists = "Vědci";
inline constexpr std::string_view kLeyLines = "Siločáry";
inline constexpr std::string_view kUniversities = "Univerzity";
inline constexpr std::string_view kHouses = "Domky";
inline constexpr std::string_view kLibraries = "Knihovny";
inline constexpr std::string_view kTowers = "Magický Věže";
inline constexpr std::string_view kLabs = "Laboratoře";
inline constexpr std::string_view kDragonLairs = "Dračí Doupata";
inline constexpr std::string_view kLevel = "Úroveň";
inline constexpr std::string_view kEvaluations = "Kombinace";
inline constexpr std::string_view kThousands = "Tisíce akrů";
inline constexpr std::string_view kRatio = "Poměr";

// The power as a line of the chart and a line of "what to build" call it.
inline constexpr std::string_view kMagesPower = "Síla mágů";

// A building of "what to build": its name and how many more of it to build.
struct BuildingToBuild {
  std::string_view Name;
  std::int64_t BuildDifference::*More;
};

// The buildings in the order of the result panel, which every list of what
// to build follows.
inline constexpr std::array<BuildingToBuild, 6> kBuildingsToBuild{{
    {kLeyLines, &BuildDifference::LeyLines},
    {kUniversities, &BuildDifference::Universities},
    {kHouses, &BuildDifference::Houses},
    {kLibraries, &BuildDifference::Libraries},
    {kTowers, &BuildDifference::Towers},
    {kLabs, &BuildDifference::Labs},
}};

// A name as the result panel captions a figure: "Siločáry :".
std::string Captioned(std::string_view name);

// The name of a result row's field by its key ("ley_lines"), as
// optimiser/result_rows.h names the fields. Throws std::invalid_argument for
// a key that has no name: a field added to the rows needs one here too.
std::string_view FigureName(std::string_view key);

}  // namespace quorvel::words
