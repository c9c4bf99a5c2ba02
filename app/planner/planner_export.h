#pragma once
// What the growth planner writes to disk: the table as the command line's
// sweep writes it (a plan's, or a build plan's), and the chart as a PNG
// picture. Both are written whole through app/companion/saved_file.h.

#include <QByteArray>
#include <QImage>
#include <vector>

#include "formats/result_rows.h"
#include "services/build_plan_row.h"

// The sweep's CSV: its header, then one line per row.
QByteArray PlanCsv(const std::vector<quorvel::ResultRow>& rows);
// A build plan's CSV, as --sweep with the gub's buildings prints it.
QByteArray BuildPlanCsvBytes(const std::vector<quorvel::BuildPlanRow>& rows);

QByteArray PngBytes(const QImage& picture);
