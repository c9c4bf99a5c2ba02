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

}  // namespace quorvel::words
