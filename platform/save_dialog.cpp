#include "save_dialog.h"

#include <QFileDialog>

#include "name_only_icon_provider.h"

namespace platform {
namespace {

// Qt's own dialog on every desktop, so that it looks at names only (a
// desktop's dialog is not ours to make safe), speaks the language of Qt's
// translations and keeps no history (toolkit_settings.h).
class ModalSaveDialog : public SaveDialogHandler {
 public:
  std::optional<QString> SaveFileName(QWidget* parent, const QString& caption,
                                      const QString& suggestedName,
                                      const QString& filter) override {
    NameOnlyIconProvider iconProvider;  // outlives the dialog that uses it
    QFileDialog dialog(parent, caption, suggestedName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setIconProvider(&iconProvider);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front();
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
