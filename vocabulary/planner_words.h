#pragma once
// The growth planner's words: its window's and the web page's captions,
// buttons and messages, in one place.

#include <string_view>

namespace quorvel::words {

inline constexpr std::string_view kPlannerTitle = "Plán růstu";
inline constexpr std::string_view kPlannerOpen = "Plán růstu…";
inline constexpr std::string_view kFromCaption = "Od :";
inline constexpr std::string_view kToCaption = "Do :";
inline constexpr std::string_view kStepCaption = "Krok :";
inline constexpr std::string_view kCompute = "Spočítat";
inline constexpr std::string_view kCancel = "Zrušit";
inline constexpr std::string_view kBuildNextTitle = "Co postavit";
inline constexpr std::string_view kYourLandCaption = "Tvůj gub :";
inline constexpr std::string_view kTargetLandCaption = "Cílová rozloha :";
// Why "Co postavit" shows "–" instead of its differences: no plan yet, a
// target that is no land (%1 and %2 the smallest and the largest), or a
// land of the two whose search found no mix (%1 the land, or both; the
// sentence of no_result_words.h follows).
inline constexpr std::string_view kBuildNextAfterCompute = "Spočítá se po stisku „Spočítat“ .";
inline constexpr std::string_view kTargetIsNoLand = "Cílová rozloha musí být od %1 do %2 akrů .";
inline constexpr std::string_view kNoMixAtLand = "Pro %1 akrů :";
inline constexpr std::string_view kAndLand = "a";
inline constexpr std::string_view kYourLandLine = "Tvůj gub";
inline constexpr std::string_view kBuildingsAxis = "Budovy";
inline constexpr std::string_view kSaveTable = "Uložit tabulku…";
inline constexpr std::string_view kSaveChart = "Uložit graf…";
inline constexpr std::string_view kTableFileName = "plan-rustu.csv";
inline constexpr std::string_view kChartFileName = "plan-rustu.png";
inline constexpr std::string_view kBadRange = "Chybné zadání , zadej znova !";
// What the progress says when a plan ended early, before the percent.
inline constexpr std::string_view kCancelled = "Zrušeno";
inline constexpr std::string_view kFailed = "Nepovedlo se";

}  // namespace quorvel::words
