#pragma once
// Qt's own texts (the file dialog's "Look in", "File name", "Save",
// "Cancel", the message box's buttons) in the player's language: Qt's
// translations for the system locale (Debian's qt6-translations-l10n), and
// in Czech also the file dialog's type names that Qt's Czech translations
// leave in English (file_type_names.h).

#include <QLocale>
#include <vector>

class QCoreApplication;
class QObject;
class QTranslator;

namespace platform {

// Call once, right after the application object exists. A Czech system
// whose translations are missing is told on stderr: the dialogs then speak
// English.
void InstallToolkitTranslations(QCoreApplication& application);

// The translators for the language, owned by `owner`, not yet installed:
// none where Qt has no translations for it.
std::vector<QTranslator*> ToolkitTranslators(const QLocale& language, QObject* owner);

}  // namespace platform
