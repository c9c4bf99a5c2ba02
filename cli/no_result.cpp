#include "no_result.h"

#include "optimiser/result_rows.h"
#include "short_list.h"

namespace quorvel::cli {
namespace {

constexpr const char* kWhy = "no mix of buildings gives the mages any power with these settings";

std::string Land(std::int32_t acres) { return std::to_string(acres) + " acres"; }

}  // namespace

std::string NoResultOfRun(std::int32_t acres) {
  return "no result at " + Land(acres) + ": " + kWhy;
}

std::string NoResultOfGrowth(const GrowthStep& step) {
  std::string lands;
  if (!step.From.HasResult()) lands = Land(step.From.Acres) + " (the land to grow from)";
  if (!step.To.HasResult()) {
    lands += (lands.empty() ? "" : " or at ") + Land(step.To.Acres) + " (the land to grow to)";
  }
  return "no result at " + lands + ": " + kWhy + ", so there is nothing to build";
}

std::string NoResultOfComparison(std::int32_t acres) {
  return "no result at " + Land(acres) + " with the settings given: " + kWhy +
         "; no row of the comparison has a change against them";
}

std::string NoResultOfSweep(std::int64_t sizesWithout, std::int64_t sizes,
                            const std::vector<std::int32_t>& firstLandsWithout) {
  std::vector<std::string> lands;
  lands.reserve(firstLandsWithout.size());
  for (std::int32_t acres : firstLandsWithout) lands.push_back(std::to_string(acres));
  return "no result at " + std::to_string(sizesWithout) + " of " + std::to_string(sizes) +
         " land sizes (" + ShortList(lands, static_cast<std::size_t>(sizesWithout), ", ") +
         "): " + kWhy + "; their rows have " + kFoundKey + " " + FoundText(false);
}

}  // namespace quorvel::cli
