// The planner's save dialog in a real X display, as a player meets it
// under a Czech desktop: it speaks Czech, it keeps answering while the
// player types a path into /proc/ (where a file read to guess its type
// blocks for good), and saving leaves nothing in the home folder but what
// the player saved. Run under Xvfb with QT_QPA_PLATFORM=xcb by
// scripts/x_display_check.sh; it sets its own home folder and locale. Exit
// code 0 when all of it holds, 1 with the reason on stderr when not.

#include <unistd.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "app/planner/planner_launcher.h"
#include "app/planner/planner_window.h"
#include "app/program.h"
#include "app/window/main_window.h"
#include "formats/result_rows.h"
#include "platform/spin_edit.h"

namespace {

constexpr int kWaitMilliseconds = 20000;
// A dialog that blocks its thread never answers: the watchdog ends the
// check long after any answer on a busy machine would have come.
constexpr std::chrono::seconds kFrozenAfter{90};

int Fail(const QString& reason) {
  std::fprintf(stderr, "save dialog check: %s\n", qPrintable(reason));
  return 1;
}

// Ends the process when the main thread stops answering: the one way to
// report a dialog blocked in a read that never returns.
class Watchdog {
 public:
  Watchdog()
      : thread_([this] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!done_.wait_for(lock, kFrozenAfter, [this] { return finished_; })) {
            std::fprintf(stderr, "save dialog check: the program froze (at: %s)\n", step_.load());
            std::fflush(stderr);
            ::_exit(1);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    thread_.join();
  }
  void At(const char* step) { step_ = step; }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::atomic<const char*> step_{"start"};
  std::thread thread_;
};

// Every file and folder under the folder, with its size and last change.
std::map<QString, QString> Contents(const QString& folder) {
  std::map<QString, QString> entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo entry = it.nextFileInfo();
    entries[entry.filePath()] =
        QStringLiteral("%1 %2").arg(entry.size()).arg(entry.lastModified().toMSecsSinceEpoch());
  }
  return entries;
}

QFileDialog* ShownFileDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

// A key as the window system delivers one: queued behind whatever the
// event loop has still to do.
void PostKey(QWidget* target, Qt::Key key) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

struct DialogVisit {
  QString failure;
  QString captions;
  qint64 answerMilliseconds = -1;
};

// The first dialog: its Czech captions, then a path typed into /proc/, the
// listing that follows, and Escape, which must close it.
void VisitProc(DialogVisit& visit, Watchdog& watchdog) {
  QFileDialog* dialog = ShownFileDialog();
  if (dialog == nullptr) {
    visit.failure = QStringLiteral("\"Uložit tabulku…\" showed no file dialog");
    return;
  }
  visit.captions =
      QStringLiteral("\"%1\" \"%2\" \"%3\" \"%4\" \"%5\"")
          .arg(dialog->labelText(QFileDialog::LookIn), dialog->labelText(QFileDialog::FileName),
               dialog->labelText(QFileDialog::FileType), dialog->labelText(QFileDialog::Accept),
               dialog->labelText(QFileDialog::Reject));
  auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* model = dialog->findChild<QFileSystemModel*>();
  if (nameEdit == nullptr || model == nullptr) {
    visit.failure = QStringLiteral("the file dialog is not Qt's own");
    dialog->reject();
    return;
  }
  watchdog.At("typing /proc/ into the file name");
  nameEdit->setFocus();
  nameEdit->selectAll();
  QTest::keyClicks(nameEdit, QStringLiteral("/proc/"));
  watchdog.At("listing /proc/ with the types of its files");
  const QModelIndex kmsg = model->index(QStringLiteral("/proc/kmsg"));
  if (!QTest::qWaitFor([&] { return !model->type(kmsg).isEmpty(); }, kWaitMilliseconds)) {
    visit.failure = QStringLiteral("the dialog never listed /proc/");
  }
  // A folder's type in the "Typ" column, in Czech as the rest.
  const QString folderType = model->type(model->index(QStringLiteral("/proc/sys")));
  if (visit.failure.isEmpty() && folderType != QStringLiteral("Složka")) {
    visit.failure = QStringLiteral("a folder's type is \"%1\", not \"Složka\"").arg(folderType);
  }
  watchdog.At("Escape in the dialog at /proc/");
  // Escape first closes the completion list under the field, if it is open,
  // then the dialog: each press must be answered.
  QCompleter* completer = nameEdit->completer();
  const auto answerEscape = [&](QWidget* target, const std::function<bool()>& answered) {
    QElapsedTimer answer;
    answer.start();
    PostKey(target, Qt::Key_Escape);
    if (!QTest::qWaitFor(answered, kWaitMilliseconds)) return false;
    visit.answerMilliseconds = std::max(visit.answerMilliseconds, answer.elapsed());
    return true;
  };
  if (completer != nullptr && completer->popup()->isVisible() &&
      !answerEscape(completer->popup(), [&] { return !completer->popup()->isVisible(); })) {
    visit.failure = QStringLiteral("Escape did not close the completion list at /proc/");
  } else if (!answerEscape(dialog, [&] { return !dialog->isVisible(); })) {
    visit.failure = QStringLiteral("Escape did not close the dialog at /proc/");
  }
  if (dialog->isVisible()) dialog->reject();
}

// The second dialog: a path typed whole, and "Uložit".
void SaveTo(const QString& path, DialogVisit& visit) {
  QFileDialog* dialog = ShownFileDialog();
  auto* nameEdit =
      dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
  if (nameEdit == nullptr) {
    visit.failure = QStringLiteral("\"Uložit tabulku…\" showed no file dialog of Qt's own");
    if (dialog != nullptr) dialog->reject();
    return;
  }
  nameEdit->setFocus();
  nameEdit->selectAll();
  QTest::keyClicks(nameEdit, path);
  // Then "Uložit", clicked from the event loop as the player's click comes
  // (the completion list under the field would take an Enter for itself),
  // with the typed path as the dialog's selection.
  QAbstractButton* save = nullptr;
  if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) save = button;
    }
  }
  if (save == nullptr) {
    visit.failure = QStringLiteral("the dialog has no button to save with");
    dialog->reject();
    return;
  }
  dialog->selectFile(path);
  QMetaObject::invokeMethod(save, &QAbstractButton::click, Qt::QueuedConnection);
  if (!QTest::qWaitFor([&] { return !dialog->isVisible(); }, kWaitMilliseconds)) {
    visit.failure = QStringLiteral("\"%1\" on a typed path did not save: %2 (%3)")
                        .arg(save->text(), nameEdit->text(), dialog->selectedFiles().join(u'|'));
    dialog->reject();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // A home folder of the check's own, watched around the saves, and the
  // Czech desktop the player has.
  QTemporaryDir scratch;
  if (!scratch.isValid()) return Fail(QStringLiteral("no temporary folder"));
  const QString home = scratch.filePath(QStringLiteral("home"));
  const QString saved = scratch.filePath(QStringLiteral("saved"));
  if (!QDir().mkpath(home) || !QDir().mkpath(saved)) return Fail(QStringLiteral("no folders"));
  qputenv("HOME", QFile::encodeName(home));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
  qputenv("LC_ALL", "cs_CZ.UTF-8");
  qunsetenv("LANGUAGE");

  QApplication application(argc, argv);
  PrepareApplication(application);
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    return Fail(QStringLiteral("needs a real X display: run with QT_QPA_PLATFORM=xcb"));
  }
  Watchdog watchdog;

  TForm1 form;
  AttachGrowthPlanner(form);
  form.show();
  auto* launcher = LauncherOf<PlannerWindow>(form);
  launcher->Open();
  PlannerWindow& planner = *launcher->Opened();
  if (!QTest::qWaitForWindowExposed(&planner, kWaitMilliseconds)) {
    return Fail(QStringLiteral("the planner was never shown"));
  }
  watchdog.At("a plan of two sizes");
  planner.FromEdit->setText(QStringLiteral("10000"));
  planner.ToEdit->setText(QStringLiteral("11000"));
  planner.StepEdit->setText(QStringLiteral("1000"));
  planner.ComputeButton->click();
  if (!QTest::qWaitFor([&] { return !planner.Runs().UnderWay(); }, kWaitMilliseconds * 3)) {
    return Fail(QStringLiteral("the plan never ended"));
  }
  const std::map<QString, QString> homeBefore = Contents(home);

  DialogVisit proc;
  QTimer::singleShot(0, &planner, [&] { VisitProc(proc, watchdog); });
  planner.SaveTableButton->click();
  if (!proc.failure.isEmpty()) return Fail(proc.failure);
  if (!proc.captions.contains(QStringLiteral("Uložit"))) {
    return Fail(QStringLiteral("the file dialog is not Czech: ") + proc.captions);
  }

  watchdog.At("saving the table");
  const QString path = saved + QStringLiteral("/plan.csv");
  DialogVisit save;
  QTimer::singleShot(0, &planner, [&] { SaveTo(path, save); });
  planner.SaveTableButton->click();
  if (!save.failure.isEmpty()) return Fail(save.failure);
  QFile written(path);
  if (!written.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("no table at ") + path);
  std::string expected = quorvel::CsvHeader();
  for (const quorvel::ResultRow& row : planner.Rows()) expected += quorvel::CsvRow(row);
  if (written.readAll().toStdString() != expected) {
    return Fail(QStringLiteral("the saved table is not the plan's"));
  }

  const std::map<QString, QString> homeAfter = Contents(home);
  if (homeAfter != homeBefore) {
    QString changed;
    for (const auto& [entry, state] : homeAfter) {
      const auto before = homeBefore.find(entry);
      if (before == homeBefore.end() || before->second != state) changed += entry + u' ';
    }
    return Fail(QStringLiteral("saving wrote into the home folder: ") + changed);
  }
  std::printf(
      "save dialog check: Czech captions %s; Escape at /proc/ answered in %lld ms; the table "
      "saved and the home folder untouched\n",
      qPrintable(proc.captions), static_cast<long long>(proc.answerMilliseconds));
  return 0;
}
