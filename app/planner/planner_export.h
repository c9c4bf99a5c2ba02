#pragma once
// What the growth planner writes to disk: the table as the command line's
// sweep writes it, and the chart as a PNG picture. A file is written whole
// or not at all, so that no cancelled or failed save leaves half a file.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "optimiser/result_rows.h"

// The sweep's CSV: its header, then one line per row.
QByteArray PlanCsv(const std::vector<quorvel::ResultRow>& rows);

QByteArray PngBytes(const QImage& picture);

// Writes the bytes to the path through a temporary file that takes the
// path's place only once complete. The reason, in Czech, when the file
// could not be written; nothing when it was.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);
