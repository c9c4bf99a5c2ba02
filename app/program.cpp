#include "program.h"

#include <QApplication>

#include "main_window.h"
#include "platform/application.h"

void PrepareApplication(QApplication& application) {
  // The title that captions the message boxes.
  QApplication::setApplicationName(QStringLiteral("Quorvel Magic"));
  platform::InitialiseApplication(application);
}

int RunMainWindow() {
  TForm1 window;
  window.show();
  return QApplication::exec();
}
