#pragma once
// The dialog that asks where to save a file. It goes through a replaceable
// handler, as the message and input boxes do (dialogs.h), so that a test
// can answer it with a path of its own choosing or with Cancel.

#include <QString>
#include <optional>

class QWidget;

namespace platform {

class SaveDialogHandler {
 public:
  virtual ~SaveDialogHandler() = default;

  // The chosen path; nothing when the player cancelled.
  virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& caption,
                                              const QString& suggestedName,
                                              const QString& filter) = 0;
};

// Puts a handler in place of the modal dialog (nullptr restores it) and
// returns the one that was in place. The caller keeps the handler alive.
SaveDialogHandler* SetSaveDialogHandler(SaveDialogHandler* handler);

// Asks where to save, starting from the suggested file name; filter is a
// file dialog filter such as "CSV (*.csv)".
std::optional<QString> AskSavePath(QWidget* parent, const QString& caption,
                                   const QString& suggestedName, const QString& filter);

}  // namespace platform
