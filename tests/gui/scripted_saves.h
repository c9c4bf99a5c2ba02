#pragma once
// The save dialog of the windows beside the main window answered from a
// script, and what a save wrote.

#include <QFile>
#include <QIODevice>
#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/save_dialog.h"

class QWidget;

namespace testing_support {

// Answers the save dialog for the life of the object: with the queued paths,
// then with Cancel; remembers what it was asked.
class ScriptedSavePaths : public platform::SaveDialogHandler {
 public:
  ScriptedSavePaths() { previous_ = platform::SetSaveDialogHandler(this); }
  ~ScriptedSavePaths() override { platform::SetSaveDialogHandler(previous_); }
  ScriptedSavePaths(const ScriptedSavePaths&) = delete;
  ScriptedSavePaths& operator=(const ScriptedSavePaths&) = delete;

  void Answer(const QString& path) { answers_.push_back(path); }

  std::optional<QString> SaveFileName(QWidget*, const QString& caption,
                                      const QString& suggestedName,
                                      const QString& filter) override {
    captions.push_back(caption);
    suggestedNames.push_back(suggestedName.toStdString());
    filters.push_back(filter);
    if (answers_.empty()) return std::nullopt;
    const QString path = answers_.front();
    answers_.pop_front();
    return path;
  }

  std::vector<QString> captions;
  std::vector<std::string> suggestedNames;
  std::vector<QString> filters;

 private:
  std::deque<QString> answers_;
  platform::SaveDialogHandler* previous_;
};

inline std::string FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace testing_support
