/*
 * Maps the keys of result fields to their Czech names through one constant table, searched from
 * the top, and formats names as captions.
 */
#include "figure_names.h"

#include <stdexcept>

namespace quorvel::words {
namespace {

struct KeyedName {
  std::string_view Key;
  std::string_view Name;
};

// The size is written out, so a new row needs the count raised too; a count too high would leave
// rows with empty keys.
constexpr std::array<KeyedName, 15> kFieldNames{{
    {"acres", kAcres},
    {"power", kPower},
    {"mages", kMages},
    {"scientists", kScientists},
    {"ley_lines", kLeyLines},
    {"universities", kUniversities},
    {"libraries", kLibraries},
    {"houses", kHouses},
    {"towers", kTowers},
    {"labs", kLabs},
    {"fixed_buildings", kDragonLairs},
    {"level", kLevel},
    {"evaluations", kEvaluations},
    {"thousands", kThousands},
    {"ratio", kRatio},
}};

}  // namespace

std::string Captioned(std::string_view name) { return std::string(name) + " :"; }

std::string_view FigureName(std::string_view key) {
  for (const KeyedName& field : kFieldNames) {
    if (field.Key == key) return field.Name;
  }
  throw std::invalid_argument("no Czech name for the figure " + std::string(key));
}

}  // namespace quorvel::words
