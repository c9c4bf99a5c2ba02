#include "no_result.h"

#include <string>
#include <string_view>

#include "formats/result_rows.h"
#include "short_list.h"

namespace quorvel::cli {
namespace {

// What the search found, not what exists: its coarse grid steps over mixes,
// and one of those may still give the mages power.
constexpr const char* kWhy =
    "the search found no mix of buildings that gives the mages any power with these settings";

std::string Land(std::int32_t acres) { return std::to_string(acres) + " acres"; }

// The first lands named, the rest of count counted.
std::string Lands(const std::vector<std::int32_t>& first, std::int64_t count) {
  std::vector<std::string> lands;
  lands.reserve(first.size());
  for (std::int32_t acres : first) lands.push_back(std::to_string(acres));
  return ShortList(lands, static_cast<std::size_t>(count), ", ");
}

// Some rows of a sweep or a build plan had no mix: how many, which, why,
// and how their rows say so.
std::string NoResultOfRows(const RowsPrinted& rows, std::string_view what, std::string_view why) {
  return "no result at " + std::to_string(rows.RowsWithoutMix) + " of " +
         std::to_string(rows.Rows) + " " + std::string(what) + " (" +
         Lands(rows.FirstLandsWithoutMix, rows.RowsWithoutMix) + "): " + std::string(why) +
         "; their rows have " + kFoundKey + " " + FoundText(false);
}

}  // namespace

std::string NoResultOfRun(std::int32_t acres) {
  return "no result at " + Land(acres) + ": " + kWhy;
}

std::string NoResultOfGrowth(const GrowthStep& step) {
  std::string lands;
  if (!step.From.HasResult()) lands = Land(step.From.Acres) + " (the land to grow from)";
  if (!step.To.HasResult()) {
    // With both ends lacking a mix this continues the first: "100 acres (the land to grow from) or
    // at 200 acres (the land to grow to)".
    lands += (lands.empty() ? "" : " or at ") + Land(step.To.Acres) + " (the land to grow to)";
  }
  return "no result at " + lands + ": " + kWhy + ", so there is nothing to build";
}

std::string NoResultOfComparison(std::int32_t acres) {
  return "no result at " + Land(acres) + " with the settings given: " + kWhy +
         "; no row of the comparison has a change against them";
}

std::string NoResultOfOwnGub(const OwnGubStanding& standing,
                             const std::optional<KeptGrowth>& growth) {
  if (!standing.Own.HasResult()) {
    return "no result for the buildings given at " + Land(standing.Own.Acres) +
           ": with these settings they leave the houses or the mages below zero, or the mages "
           "without power";
  }
  if (!standing.Best.HasResult()) return NoResultOfRun(standing.Best.Acres);
  if (growth && !growth->Kept.HasResult()) {
    return "no result at " + Land(growth->Kept.Acres) +
           " keeping the buildings given: no mix that keeps them gives the mages any power with "
           "these settings";
  }
  return "";
}

std::string NoResultOfBuildPlan(const RowsPrinted& steps) {
  return NoResultOfRows(steps, "steps of the build plan",
                        "the buildings given, or no mix that keeps them, give the mages no power "
                        "with these settings");
}

std::string NoResultOfSweep(const RowsPrinted& sizes) {
  return NoResultOfRows(sizes, "land sizes", kWhy);
}

}  // namespace quorvel::cli
