#include "planner_export.h"

#include <QBuffer>
#include <stdexcept>

QByteArray PlanCsv(const std::vector<quorvel::ResultRow>& rows) {
  return QByteArray::fromStdString(quorvel::Csv(rows));
}

QByteArray PngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoding into memory fails only for a picture that is no picture.
  if (!picture.save(&buffer, "PNG")) throw std::runtime_error("the chart could not be encoded");
  return bytes;
}
