#pragma once
// The captions of the web page that are no setting's: the window's heading
// and running text, which its stored layout keeps where it lays them out,
// and the page's own button. The settings' captions are in the settings
// table (settings_table.h).

#include <string_view>

namespace quorvel::words {

inline constexpr std::string_view kTitle = "Quorvel Magic ( optimalizace gubu )";
inline constexpr std::string_view kRunningText =
    "Tvuj procesor právě testuje několik milionu kombinací budov v gubu :o)";
// The web page's button that copies the link of the settings.
inline constexpr std::string_view kCopyLinkCaption = "Kopírovat odkaz";

}  // namespace quorvel::words
