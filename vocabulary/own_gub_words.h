#pragma once
// The words of the player's own gub as it stands: how good its mix is, and
// what to build on a larger land without razing it. The command line prints
// them around the result panel's figures; the window and the web page show
// the same answers in the same words.

#include <string_view>

namespace quorvel::words {

inline constexpr std::string_view kOwnGubHeading = "Tvůj gub :";
inline constexpr std::string_view kBestMixHeading = "Nejlepší mix :";
// "Tvůj gub má 97,3 % síly nejlepšího mixu ."
inline constexpr std::string_view kShareBefore = "Tvůj gub má ";
inline constexpr std::string_view kShareAfter = " % síly nejlepšího mixu";
inline constexpr std::string_view kChangesHeading = "Změny k nejlepšímu mixu :";
// "Na 60k gubík bez bourání :": the best that keeps every building.
inline constexpr std::string_view kKeptBeforeLand = "Na ";
inline constexpr std::string_view kKeptAfterLand = "k gubík bez bourání :";
inline constexpr std::string_view kBuildMoreHeading = "Postav navíc :";
// "Nejlepší mix na 60k gubík :": the best without keeping anything.
inline constexpr std::string_view kTargetBestBeforeLand = "Nejlepší mix na ";
inline constexpr std::string_view kTargetBestAfterLand = "k gubík :";
// "Zachovat všechny budovy stojí sílu 1234 ."
inline constexpr std::string_view kKeepingCostBefore = "Zachovat všechny budovy stojí sílu ";

// The names the planner and the page suggest for a build plan's saves
// (with the land and the race before the suffix, plan_file_names.h).
inline constexpr std::string_view kBuildPlanTableFileName = "plan-stavby.csv";
inline constexpr std::string_view kBuildPlanChartFileName = "plan-stavby.png";

// The columns of a build plan's table beside the mix's figures: what a step
// builds ("Siločáry navíc", "Síla navíc") and what keeping costs.
inline constexpr std::string_view kBuiltHeadingAfter = " navíc";
inline constexpr std::string_view kKeepingCostHeading = "Cena zachování";

// Counts of the gub's buildings that the settings' rules refuse, with the
// command line's line in brackets, as a failed run's reason is given:
// "Tvoje budovy takhle spočítat nejdou . ( --ley-lines, --universities and
// --libraries (the buildings the gub has) go together: --libraries is
// missing )".
inline constexpr std::string_view kRefusedBefore = "Tvoje budovy takhle spočítat nejdou . ( ";
inline constexpr std::string_view kRefusedAfter = " )";

// Why the window's and the page's "Co postavit" show "–" with the buildings
// given: the gub's own mix gives no figures, or no mix on the target land
// keeps every building ("Na 60000 akrů ...", the land before the rest).
inline constexpr std::string_view kOwnMixUnsound =
    "Tvoje budovy nechávají s tímhle nastavením domky nebo mágy pod nulou , nebo mágy bez síly .";
inline constexpr std::string_view kNoKeptMixBefore = "Na ";
inline constexpr std::string_view kNoKeptMixAfter =
    " akrů nedá mágům sílu žádná skladba budov , která zachová všechny tvoje budovy .";
// Why a step of a build plan has no figures.
inline constexpr std::string_view kNoMixInBuildPlan =
    "Tvoje budovy , nebo žádná skladba budov , která je zachová , nedají s tímhle nastavením "
    "mágům sílu .";

}  // namespace quorvel::words
