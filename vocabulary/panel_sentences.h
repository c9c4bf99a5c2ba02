#pragma once
// The sentences of the result panel around its figures, as the command line
// prints them and the web page shows them. The window's own panel keeps them
// in its stored layout, where they are laid out label by label.

#include <string_view>

namespace quorvel::words {

// "Takže ideální nastavení Tvýho 50k gubíku pro nejvěčí magickou sílu :"
inline constexpr std::string_view kHeadingBeforeLand = "Takže ideální nastavení Tvýho ";
inline constexpr std::string_view kHeadingAfterLand = "k gubíku pro nejvěčí magickou sílu :";
// The sentence the power ends, on the line before it in the window's panel.
inline constexpr std::string_view kPowerSentenceStart =
    "Pokud postavíš v gubu tyto budovy měli by mít Tvojí mágové ( přibližně ) ";
// "sílu 1968900 ."
inline constexpr std::string_view kBeforePower = "sílu ";
// "Tato síla odpovídá poměru nazbrojení 1:39,378 ."
inline constexpr std::string_view kBeforeRatio = "Tato síla odpovídá poměru nazbrojení ";
inline constexpr std::string_view kRatioPrefix = "1:";
// What ends a sentence of the panel: " ."
inline constexpr std::string_view kSentenceEnd = " .";

}  // namespace quorvel::words
