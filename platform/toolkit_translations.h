#pragma once
// Qt's own texts (the file dialog's "Look in", "File name", "Save",
// "Cancel", the message box's buttons) in the player's language: Qt's
// translations for the system locale (Debian's qt6-translations-l10n).

class QCoreApplication;

namespace platform {

// Call once, right after the application object exists. A Czech system
// whose translations are missing is told on stderr: the dialogs then speak
// English.
void InstallToolkitTranslations(QCoreApplication& application);

}  // namespace platform
