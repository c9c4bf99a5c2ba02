#include "enter_clicks_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {
namespace {

bool IsPlainEnter(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  // The keypad's Enter arrives with the keypad modifier; Enter with Ctrl,
  // Shift or Alt is a different command and stays with whoever handles it.
  return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class EnterClicksButtons : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !IsPlainEnter(*static_cast<QKeyEvent*>(event))) return false;
    // One click per press, as Space gives one per press and release: a held
    // key must not start run after run. The button's own Enter handling (a
    // default button in a dialog) is taken over, so it never clicks twice.
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) button->click();
    return true;
  }
};

}  // namespace

void ClickFocusedPushButtonsOnEnter(QApplication& application) {
  application.installEventFilter(new EnterClicksButtons(&application));
}

}  // namespace platform
