#pragma once
// What the window's tests share: a clock standing at a chosen moment, dialogs
// answered from a script, and a freshly built window.

#include <QApplication>
#include <QContextMenuEvent>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/window/main_window.h"
#include "clock_at.h"
#include "platform/dialogs.h"

namespace testing_support {

// A right click on a control, as the player's mouse gives it.
inline void RightClick(QWidget* control) {
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                          control->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(control, &click);
}

// The windows on screen with the title.
inline std::vector<QWidget*> VisibleWindowsTitled(const QString& title) {
  std::vector<QWidget*> found;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle() == title) found.push_back(window);
  }
  return found;
}

struct ShownMessage {
  QString caption;
  QString text;
};

struct AskedInput {
  QString caption;
  QString prompt;
  QString value;
};

// Answers the window's dialogs for the life of the object. An input answer
// of nullopt is a press of Cancel.
class ScriptedDialogs : public platform::DialogHandler {
 public:
  ScriptedDialogs() { previous_ = platform::SetDialogHandler(this); }
  ~ScriptedDialogs() override { platform::SetDialogHandler(previous_); }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void Answer(const std::optional<QString>& answer) {
    // Not value_or: g++ -O1 (the sanitizer build) took the QString of an
    // empty optional for one read uninitialised and warned.
    if (answer.has_value()) {
      answers_.push_back({false, *answer});
    } else {
      answers_.push_back({true, QString()});
    }
  }

  void ShowMessage(const QString& caption, const QString& text) override {
    messages.push_back({caption, text});
  }

  std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                    const QString& value) override {
    inputs.push_back({caption, prompt, value});
    if (answers_.empty()) return std::nullopt;
    const ScriptedAnswer answer = answers_.front();
    answers_.pop_front();
    if (answer.cancelled) return std::nullopt;
    return answer.text;
  }

  std::vector<QString> MessageTexts() const {
    std::vector<QString> texts;
    for (const ShownMessage& message : messages) texts.push_back(message.text);
    return texts;
  }

  std::vector<ShownMessage> messages;
  std::vector<AskedInput> inputs;

 private:
  struct ScriptedAnswer {
    bool cancelled;
    QString text;
  };
  std::deque<ScriptedAnswer> answers_;
  platform::DialogHandler* previous_;
};

}  // namespace testing_support
