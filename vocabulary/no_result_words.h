#pragma once
// What a front end says of a run that found no mix. The search tries a
// coarse grid of mixes and refines only around the best of each level, so
// "none found" is all a run knows: a mix it stepped over may still give the
// mages power (on 10,000 acres with 71,984 people who are no mages the
// search finds none, yet 1390 ley lines, 890 universities and 49 libraries
// give a power of 9777). The words say what the search found, never that no
// mix exists.

#include <string_view>

namespace quorvel::words {

// Where the result would be shown.
inline constexpr std::string_view kNoResult =
    "Žádný výsledek : hledání nenašlo žádnou skladbu budov , která by mágům dala sílu .";
// Why a place shows "bez výsledku" or "–" instead of a figure.
inline constexpr std::string_view kSearchFoundNoMix =
    "Hledání nenašlo žádnou skladbu budov , která by mágům dala sílu .";

}  // namespace quorvel::words
