#include "toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace platform {

void InstallToolkitTranslations(QCoreApplication& application) {
  const QLocale system = QLocale::system();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&application);  // the application owns it
  if (translator->load(system, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
    return;
  }
  delete translator;
  // Another language without Qt's translations keeps Qt's English; the
  // program's own language is one whose translations the package brings.
  if (system.language() == QLocale::Czech) {
    std::fprintf(stderr,
                 "quorvel-magic: Qt's Czech texts (qtbase_cs.qm) are missing from %s: the "
                 "dialogs' buttons speak English (Debian: apt-get install "
                 "qt6-translations-l10n)\n",
                 qPrintable(folder));
  }
}

}  // namespace platform
