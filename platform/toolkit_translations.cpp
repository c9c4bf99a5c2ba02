#include "toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "file_type_names.h"

namespace platform {

std::vector<QTranslator*> ToolkitTranslators(const QLocale& language, QObject* owner) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* qt = new QTranslator(owner);
  if (!qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    delete qt;
    return {};
  }
  std::vector<QTranslator*> translators{qt};
  // Only beside Qt's own Czech: a dialog that speaks English names its
  // folders in English too.
  if (language.language() == QLocale::Czech) translators.push_back(new CzechFileTypeNames(owner));
  return translators;
}

void InstallToolkitTranslations(QCoreApplication& application) {
  const QLocale system = QLocale::system();
  const std::vector<QTranslator*> translators = ToolkitTranslators(system, &application);
  for (QTranslator* translator : translators) QCoreApplication::installTranslator(translator);
  if (!translators.empty()) return;
  // Another language without Qt's translations keeps Qt's English; the
  // program's own language is one whose translations the package brings.
  if (system.language() == QLocale::Czech) {
    std::fprintf(stderr,
                 "quorvel-magic: Qt's Czech texts (qtbase_cs.qm) are missing from %s: the "
                 "dialogs' buttons speak English (Debian: apt-get install "
                 "qt6-translations-l10n)\n",
                 qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }
}

}  // namespace platform
