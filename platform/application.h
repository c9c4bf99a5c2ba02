#pragma once
// Gives the application the look and the services the window was built for.

class QApplication;

namespace platform {

// Call once, right after the application object exists: the classic system
// colours, the window's typeface or its stand-in, and the locale's decimal
// separator, kept up to date.
void InitialiseApplication(QApplication& application);

}  // namespace platform
