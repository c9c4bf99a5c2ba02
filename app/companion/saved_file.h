#pragma once
// Saving what a window beside the main window shows (a table as CSV, a
// chart as a picture): where the player chooses, through the save dialog, a
// file written whole or not at all, so that no cancelled or failed save
// leaves half a file, and a file that cannot be written told in a message
// with the reason in Czech.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Writes the bytes to the path through a temporary file that takes the
// path's place only once complete. The reason, in Czech, when the file
// could not be written; nothing when it was.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

// What a save asks and says: the dialog's caption, the name it suggests,
// its filter ("CSV (*.csv)") and the words of a failure ("Tabulku se
// nepodařilo uložit"), which the reason follows.
struct SaveQuestion {
  QString Caption;
  QString SuggestedName;
  QString Filter;
  QString FailureWords;
};

// What the save of a table as CSV and the save of a chart as a PNG ask
// and say, suggesting the name given.
SaveQuestion TableSave(const QString& suggestedName);
SaveQuestion ChartSave(const QString& suggestedName);

// Asks where to save and writes the bytes there whole, made only once the
// player has chosen; a file that cannot be written is told in a message:
// "Tabulku se nepodařilo uložit . ( taková složka neexistuje )".
void SaveAskingWhere(QWidget* parent, const SaveQuestion& question,
                     const std::function<QByteArray()>& bytes);
