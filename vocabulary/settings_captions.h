#pragma once
// The captions of the settings as the web page shows them: the window's own
// words, which its stored layout keeps where it lays them out, here for the
// front ends that lay out their own controls.

#include <string_view>

namespace quorvel::words {

inline constexpr std::string_view kTitle = "Quorvel Magic ( optimalizace gubu )";
inline constexpr std::string_view kLandCaption = "Rozloha gubu :";
inline constexpr std::string_view kLairsCaption = "akrů . Z toho je Dračích Doupat :";
inline constexpr std::string_view kRaceCaption = "Rasa";
inline constexpr std::string_view kResearchCaption = "Věda";
inline constexpr std::string_view kPresetBuildingsCaption = "Počítat s budovami :";
inline constexpr std::string_view kPresetHousesCaption = "Domy :";
inline constexpr std::string_view kPresetEconomicCaption = "Ekonomické budovy :";
inline constexpr std::string_view kNonMagePeopleToggleCaption = "Počítat s lidmi :";
inline constexpr std::string_view kNonMagePeopleCaption = "Lidi mimo mágy :";
inline constexpr std::string_view kRunningText =
    "Tvuj procesor právě testuje několik milionu kombinací budov v gubu :o)";
// The web page's button that copies the link of the settings.
inline constexpr std::string_view kCopyLinkCaption = "Kopírovat odkaz";
// The research question's two answers as the page offers them.
inline constexpr std::string_view kResearchYesCaption = "ano";
inline constexpr std::string_view kResearchNoCaption = "ne";

}  // namespace quorvel::words
