/*
 * Turns plan rows into CSV bytes and a picture into PNG bytes, all in memory; putting them on disk
 * is left to the caller.
 */
#include "planner_export.h"

#include <QBuffer>
#include <stdexcept>

#include "formats/build_plan_rows.h"

QByteArray PlanCsv(const std::vector<quorvel::ResultRow>& rows) {
  return QByteArray::fromStdString(quorvel::Csv(rows));
}

QByteArray BuildPlanCsvBytes(const std::vector<quorvel::BuildPlanRow>& rows) {
  return QByteArray::fromStdString(quorvel::BuildPlanCsv(rows));
}

QByteArray PngBytes(const QImage& picture) {
  QByteArray bytes;
  // The buffer writes straight into bytes, so what save encodes is what gets returned.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoding into memory fails only for a picture that is no picture.
  if (!picture.save(&buffer, "PNG")) throw std::runtime_error("the chart could not be encoded");
  return bytes;
}
