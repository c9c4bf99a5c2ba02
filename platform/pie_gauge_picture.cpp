#include "pie_gauge_picture.h"

#include <QPainter>

namespace platform {
namespace {

// Qt measures angles in sixteenths of a degree, anticlockwise from three
// o'clock.
constexpr int kTwelveOClock = 90 * 16;
constexpr int kFullTurn = 360 * 16;

// Drawn without smoothing, so that the picture holds only its three colours
// and the inverted text only their inverses.
void PaintCircle(QImage& image, int percent, const PieGaugeColours& colours) {
  QPainter painter(&image);
  const QRect circle = image.rect().adjusted(0, 0, -1, -1);
  painter.setPen(colours.done);
  painter.setBrush(colours.circle);
  painter.drawEllipse(circle);
  if (percent <= 0) return;
  painter.setBrush(colours.done);
  if (percent >= 100) {
    painter.drawEllipse(circle);
  } else {
    painter.drawPie(circle, kTwelveOClock, -(kFullTurn * percent + 50) / 100);
  }
}

// Inverts every pixel under the text's glyphs. The glyphs are drawn without
// smoothing, so each pixel is either under a glyph or not, and inverting
// gives exactly yellow over blue and black over white.
void InvertUnderText(QImage& image, const QString& text, QFont font) {
  QImage glyphs(image.size(), QImage::Format_RGB32);
  glyphs.fill(Qt::black);
  font.setStyleStrategy(QFont::NoAntialias);
  {
    QPainter painter(&glyphs);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(glyphs.rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
  }
  for (int y = 0; y < image.height(); ++y) {
    const auto* mask = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qRed(mask[x]) >= 128) line[x] ^= 0x00FFFFFFu;
    }
  }
}

}  // namespace

QImage PaintPieGauge(QSize size, int percent, const PieGaugeColours& colours, const QFont& font) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colours.square);
  PaintCircle(image, percent, colours);
  InvertUnderText(image, QString::number(percent) + u'%', font);
  return image;
}

}  // namespace platform
