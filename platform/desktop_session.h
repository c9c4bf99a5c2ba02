#pragma once
// Whether windows can be shown at all. Without a desktop session (over SSH,
// from a broken session) Qt's platform plugin cannot start and Qt ends the
// program with abort(): a core dump and a message about plugins. A program
// asks first, before its application object exists.

namespace platform {

// True when the platform the toolkit will start (QT_QPA_PLATFORM, or X11 or
// Wayland) has a display to show windows on.
bool DesktopSessionReachable();

}  // namespace platform
