#include "save_dialog.h"

#include <QFileDialog>

namespace platform {
namespace {

class ModalSaveDialog : public SaveDialogHandler {
 public:
  std::optional<QString> SaveFileName(QWidget* parent, const QString& caption,
                                      const QString& suggestedName,
                                      const QString& filter) override {
    const QString path = QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
  }
};

ModalSaveDialog gModalSaveDialog;
SaveDialogHandler* gHandler = nullptr;

}  // namespace

SaveDialogHandler* SetSaveDialogHandler(SaveDialogHandler* handler) {
  SaveDialogHandler* previous = gHandler;
  gHandler = handler;
  return previous;
}

std::optional<QString> AskSavePath(QWidget* parent, const QString& caption,
                                   const QString& suggestedName, const QString& filter) {
  SaveDialogHandler& handler = gHandler != nullptr ? *gHandler : gModalSaveDialog;
  return handler.SaveFileName(parent, caption, suggestedName, filter);
}

}  // namespace platform
