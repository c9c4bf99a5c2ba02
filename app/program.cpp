#include "program.h"

#include <QApplication>

#include "main_window.h"
#include "platform/application.h"

void PrepareApplication(QApplication& application) {
  // The title that captions the message boxes.
  QApplication::setApplicationName(QStringLiteral("Quorvel Magic"));
  // The installed menu entry's id (packaging/), by which desktops match the
  // running window to its entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.quorvelvalley.QuorvelMagic"));
  platform::InitialiseApplication(application);
}

int RunMainWindow() {
  TForm1 window;
  window.show();
  return QApplication::exec();
}
