// The save dialog as the planner opens it, the real one: it shows a folder
// by its entries' names alone and opens none of its files, since a file
// read to guess its type can block the program for good (/proc/kmsg); in
// Czech it names the folders in its "Typ" column in Czech too.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <set>
#include <string>

#include "platform/save_dialog.h"
#include "platform/toolkit_translations.h"
#include "polling.h"

namespace {

// The names of the files in a folder that were opened while it was watched.
class OpenedFiles {
 public:
  explicit OpenedFiles(const QString& folder)
      : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(descriptor_, 0);
    EXPECT_GE(::inotify_add_watch(descriptor_, QFile::encodeName(folder).constData(),
                                  IN_OPEN | IN_ACCESS),
              0);
  }
  ~OpenedFiles() { ::close(descriptor_); }
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;

  std::set<std::string> Names() const {
    std::set<std::string> names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = ::read(descriptor_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // The folder itself is read for its list of names, which is fine.
        if (event->len > 0 && !(event->mask & IN_ISDIR)) names.insert(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int descriptor_;
};

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(SaveDialog, ShowsAFolderByItsNamesAndOpensNoneOfItsFiles) {
  QTemporaryDir folder;
  // A file whose name tells nothing of its type, and two whose names do.
  ASSERT_NO_FATAL_FAILURE(WriteFile(folder.filePath("data"), "%PDF-1.4 a file without a suffix"));
  ASSERT_NO_FATAL_FAILURE(WriteFile(folder.filePath("old-plan.csv"), "acres,power\n"));
  ASSERT_NO_FATAL_FAILURE(WriteFile(folder.filePath("notes.txt"), "notes"));
  const OpenedFiles opened(folder.path());

  QString typeOfData;
  QString typeOfCsv;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // Every entry listed with its type, as the dialog's detail view shows it.
    const auto typeOf = [&](const char* name) {
      return model->type(model->index(folder.filePath(name)));
    };
    EXPECT_EVENTUALLY(!typeOf("data").isEmpty() && !typeOf("old-plan.csv").isEmpty() &&
                      !typeOf("notes.txt").isEmpty());
    typeOfData = typeOf("data");
    typeOfCsv = typeOf("old-plan.csv");
    dialog->reject();
  });
  const auto chosen =
      platform::AskSavePath(nullptr, QStringLiteral("Uložit tabulku"),
                            folder.filePath("plan-rustu.csv"), QStringLiteral("CSV (*.csv)"));
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_EQ(opened.Names(), std::set<std::string>{});
  // Types told by the names: a CSV is one by its suffix, and "data" is not
  // taken for the PDF its first bytes would suggest.
  EXPECT_TRUE(typeOfCsv.contains(QStringLiteral("CSV"))) << typeOfCsv.toStdString();
  EXPECT_FALSE(typeOfData.contains(QStringLiteral("PDF"))) << typeOfData.toStdString();
}

TEST(SaveDialog, GivesTheTypedPathAndStartsWithTheSuggestedName) {
  QTemporaryDir folder;
  QString suggested;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    suggested = dialog->selectedFiles().value(0);
    dialog->selectFile(folder.filePath("my-plan.csv"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const auto chosen =
      platform::AskSavePath(nullptr, QStringLiteral("Uložit tabulku"),
                            folder.filePath("plan-rustu.csv"), QStringLiteral("CSV (*.csv)"));
  EXPECT_EQ(suggested, folder.filePath("plan-rustu.csv"));
  EXPECT_EQ(chosen, std::optional<QString>(folder.filePath("my-plan.csv")));
}

// Qt's texts in the language for the life of the object, as a session in
// that language has them from the program's start.
class ToolkitLanguage {
 public:
  explicit ToolkitLanguage(const QLocale& language)
      : translators_(platform::ToolkitTranslators(language, nullptr)) {
    for (QTranslator* translator : translators_) QCoreApplication::installTranslator(translator);
  }
  ~ToolkitLanguage() {
    for (QTranslator* translator : translators_) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  ToolkitLanguage(const ToolkitLanguage&) = delete;
  ToolkitLanguage& operator=(const ToolkitLanguage&) = delete;

  bool Loaded() const { return !translators_.empty(); }

 private:
  std::vector<QTranslator*> translators_;
};

TEST(SaveDialog, InCzechNamesAFolderInCzech) {
  const ToolkitLanguage czech(QLocale(QLocale::Czech, QLocale::Czechia));
  ASSERT_TRUE(czech.Loaded()) << "Qt's Czech texts are missing (qt6-translations-l10n)";
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("plany")));
  QString typeOfFolder;
  QString typeHeading;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex plans = model->index(folder.filePath(QStringLiteral("plany")));
    EXPECT_EVENTUALLY(!model->type(plans).isEmpty());
    typeOfFolder = model->type(plans);
    typeHeading = model->headerData(2, Qt::Horizontal).toString();
    dialog->reject();
  });
  platform::AskSavePath(nullptr, QStringLiteral("Uložit tabulku"),
                        folder.filePath("plan-rustu.csv"), QStringLiteral("CSV (*.csv)"));
  EXPECT_EQ(typeHeading.toStdString(), "Typ");
  EXPECT_EQ(typeOfFolder.toStdString(), "Složka");
}

}  // namespace
