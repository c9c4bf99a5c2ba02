/*
 * Asks for a path, makes the bytes, writes them and reports a failure, in that order. The error
 * number from the writer becomes a Czech reason in WriteWholeFile, and an empty optional means
 * success.
 */
#include "saved_file.h"

#include <QFile>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/save_dialog.h"
#include "platform/whole_file_writer.h"
#include "save_failure_reason.h"

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  // The size goes along with the pointer, since a PNG holds zero bytes that would end a plain C
  // string early.
  const int error = platform::WriteFileWhole(QFile::encodeName(path).toStdString(),
                                             std::string_view(bytes.constData(), bytes.size()));
  if (error == 0) return std::nullopt;
  return SaveFailureReason(error);
}

SaveQuestion TableSave(const QString& suggestedName) {
  return {QStringLiteral("Uložit tabulku"), suggestedName, QStringLiteral("CSV (*.csv)"),
          QStringLiteral("Tabulku se nepodařilo uložit")};
}

SaveQuestion ChartSave(const QString& suggestedName) {
  return {QStringLiteral("Uložit graf"), suggestedName, QStringLiteral("PNG (*.png)"),
          QStringLiteral("Graf se nepodařilo uložit")};
}

void SaveAskingWhere(QWidget* parent, const SaveQuestion& question,
                     const std::function<QByteArray()>& bytes) {
  const auto path =
      platform::AskSavePath(parent, question.Caption, question.SuggestedName, question.Filter);
  // Leaving the dialog without a path ends here silently, before bytes() has done any work.
  if (!path) return;
  if (const auto failure = WriteWholeFile(*path, bytes())) {
    platform::ShowMessage(question.FailureWords + QStringLiteral(" . ( ") + *failure +
                          QStringLiteral(" )"));
  }
}
