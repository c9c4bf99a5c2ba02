#pragma once
// Gives the application the look and the services the window was built for.

class QApplication;

namespace platform {

// Call once, right after the application object exists: the classic system
// colours, the window's typeface or its stand-in, the locale's decimal
// separator and digit grouping, kept up to date, Qt's own texts in the
// player's language, none of Qt's own settings kept on disk, and the push
// buttons' keyboard habits (Enter clicks the focused one, which shows a
// clear focus frame).
void InitialiseApplication(QApplication& application);

}  // namespace platform
