#pragma once
// The program keeps nothing between its runs and writes no file but the ones
// the player saves. Qt's file dialog keeps the folders it visited, its last
// folder and its layout in the user's settings (~/.config/QtProject.conf) on
// its own; this turns that off.

namespace platform {

// Call once, before the first dialog: Qt's own settings are read from and
// written to no file.
void KeepNoToolkitSettings();

}  // namespace platform
