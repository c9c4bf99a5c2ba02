#pragma once
// Whether windows can be shown at all. Without a desktop session (over SSH,
// from a broken session) Qt's platform plugin cannot start and Qt ends the
// program with abort(): a core dump and a message about plugins. A program
// asks first, before its application object exists.

namespace platform {

// True when a platform the toolkit will try (those QT_QPA_PLATFORM names, or
// by the toolkit's own rule X11, after Wayland in a Wayland session) can
// start: its plugin is installed, and its X server or Wayland compositor
// answers. A variable naming a display is not enough: one left behind by a
// session that has ended names a display nobody serves.
bool DesktopSessionReachable();

}  // namespace platform
