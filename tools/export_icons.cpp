// Writes the window's icon as the PNG files of a freedesktop icon theme:
// OUT_DIR/<size>x<size>/apps/<NAME>.png for every size given.
// quorvel-magic-export-icons OUT_DIR NAME SIZE...
//
// The icon is drawn once, on its 32-pixel grid, as the window shows it.
// Whole multiples of that grid are enlarged pixel for pixel, so the picture
// stays as sharp as in the window; other sizes are resampled smoothly.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "app/window_icon.h"

namespace {

constexpr int kGrid = 32;

QImage IconAt(const QImage& drawn, int size) {
  const Qt::TransformationMode mode =
      size % kGrid == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
  return drawn.scaled(size, size, Qt::IgnoreAspectRatio, mode);
}

bool Write(const QImage& drawn, const QString& directory, const QString& name, int size) {
  const QString folder = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
  const QString path = QStringLiteral("%1/%2.png").arg(folder, name);
  if (!QDir().mkpath(folder) || !IconAt(drawn, size).save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUT_DIR NAME SIZE...\n", argv[0]);
    return 2;
  }
  // The arguments are ours alone: the toolkit is given none to read.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  QGuiApplication application(toolkitArgc, toolkitArgv);
  const QImage drawn = QuorvelIcon().pixmap(kGrid, kGrid).toImage();
  if (drawn.size() != QSize(kGrid, kGrid)) {
    std::fprintf(stderr, "the icon is not drawn at %d pixels\n", kGrid);
    return 1;
  }
  const QString directory = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
    if (!number || size <= 0) {
      std::fprintf(stderr, "not a size: %s\n", argv[i]);
      return 2;
    }
    if (!Write(drawn, directory, name, size)) return 1;
  }
  return 0;
}
