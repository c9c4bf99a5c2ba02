#pragma once
// Whether the window can be shown at all. Without a desktop session (over
// SSH, from a broken session) Qt's platform plugin cannot start and Qt ends
// the program with abort(): a core dump and a message about plugins. The
// program asks first, before the application object exists.

#include <string>

// Empty when a desktop session is there for the window; otherwise the one
// line that says it is not and what works without one.
std::string MissingDesktopSession();
