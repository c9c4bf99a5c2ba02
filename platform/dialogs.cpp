/*
 * Sends messages and input queries to one current handler, either the replacement set by
 * SetDialogHandler or the built-in modal dialogs. Handler looks it up on each call, so a swap
 * takes effect from the next dialog.
 */
#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

namespace platform {
namespace {

class ModalDialogs : public DialogHandler {
 public:
  void ShowMessage(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
  }

  std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                    const QString& value) override {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    // An empty optional means not confirmed, which keeps it distinct from an empty text accepted
    // with OK.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  }
};

ModalDialogs gModalDialogs;
DialogHandler* gHandler = nullptr;

DialogHandler& Handler() { return gHandler != nullptr ? *gHandler : gModalDialogs; }

}  // namespace

DialogHandler* SetDialogHandler(DialogHandler* handler) {
  DialogHandler* previous = gHandler;
  gHandler = handler;
  return previous;
}

void ShowMessage(const QString& text) { Handler().ShowMessage(ApplicationTitle(), text); }

void ShowMessageLater(QObject* context, const QString& text) {
  // The text is captured by value, since the caller's string may be gone when the timer fires.
  QTimer::singleShot(0, context, [text] { ShowMessage(text); });
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
  // Only a missing answer gives the default; a confirmed empty text comes back empty.
  return Handler().InputQuery(caption, prompt, defaultValue).value_or(defaultValue);
}

QString ApplicationTitle() { return QCoreApplication::applicationName(); }

}  // namespace platform
