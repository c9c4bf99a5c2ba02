#pragma once
// The two modal dialogs of the window: a message with an OK button, and an
// input box. Both go through a replaceable handler, so that a test can answer
// them and see what they said.

#include <QString>
#include <optional>

class QObject;

namespace platform {

class DialogHandler {
 public:
  virtual ~DialogHandler() = default;

  virtual void ShowMessage(const QString& caption, const QString& text) = 0;
  // The edited text when confirmed; nothing when cancelled or closed.
  virtual std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                            const QString& value) = 0;
};

// Puts a handler in place of the modal dialogs (nullptr restores them) and
// returns the one that was in place. The caller keeps the handler alive.
DialogHandler* SetDialogHandler(DialogHandler* handler);

// A message box captioned with the application's title; returns once it has
// been closed.
void ShowMessage(const QString& text);

// The same message, shown from the event loop once the caller has returned:
// for a caller that must not wait for the player (a run's hand-off, a field
// the player is typing in). Nothing is shown if `context` is gone by then.
void ShowMessageLater(QObject* context, const QString& text);

// An input box pre-filled with the default: the edited text on OK, the
// default itself on Cancel or when the box is closed.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);

// The application's title, which captions the message boxes.
QString ApplicationTitle();

}  // namespace platform
