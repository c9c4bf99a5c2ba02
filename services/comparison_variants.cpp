/*
 * Lists the player's settings first, then copies of them with a choice altered. Every addition
 * goes through AddIfNew, and because the list starts with the player's own, that one search drops
 * copies of those as well as repeated variants.
 */
#include "comparison_variants.h"

#include <algorithm>

namespace quorvel {
namespace {

// Keeps a variant only when it differs from every settings value before it.
void AddIfNew(std::vector<GubSettings>& variants, const GubSettings& variant) {
  if (std::find(variants.begin(), variants.end(), variant) == variants.end()) {
    variants.push_back(variant);
  }
}

void AddRaces(std::vector<GubSettings>& variants, const GubSettings& own) {
  // Goes over the player's own race too; that copy changes nothing, so AddIfNew drops it.
  for (int race = 0; race < kRaceCount; ++race) {
    GubSettings variant = own;
    variant.Race = static_cast<Race>(race);
    AddIfNew(variants, variant);
  }
}

void AddFacilities(std::vector<GubSettings>& variants, const GubSettings& own) {
  for (bool Facilities::*facility : kFacilitiesInOrder) {
    GubSettings variant = own;
    // Flips one facility from the player's own settings, not from the previous variant, so the
    // changes do not add up.
    variant.Facilities.*facility = !(own.Facilities.*facility);
    AddIfNew(variants, variant);
  }
  GubSettings allBuilt = own;
  allBuilt.Facilities = Facilities{};
  AddIfNew(variants, allBuilt);
}

void AddResearch(std::vector<GubSettings>& variants, const GubSettings& own) {
  GubSettings variant = own;
  variant.ScienceMode = ProducesResearchPoints(own.ScienceMode) ? ResearchMode::NoPoints
                                                                : ResearchMode::ProducePoints;
  AddIfNew(variants, variant);
}

}  // namespace

std::vector<GubSettings> ComparisonVariants(const GubSettings& own, ComparisonKind kind) {
  std::vector<GubSettings> variants{own};
  // The order of these blocks fixes each variant's place in the list.
  if (kind == ComparisonKind::Races || kind == ComparisonKind::All) AddRaces(variants, own);
  if (kind == ComparisonKind::Facilities || kind == ComparisonKind::All) {
    AddFacilities(variants, own);
  }
  if (kind == ComparisonKind::Research || kind == ComparisonKind::All) AddResearch(variants, own);
  return variants;
}

}  // namespace quorvel
