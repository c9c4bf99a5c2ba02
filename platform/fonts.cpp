/*
 * Asks for the window's typeface by family name alone, so a substitution registered beforehand
 * decides which installed font is drawn.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

void InstallWindowFontStandIn() {
  if (QFontDatabase::families().contains(kWindowFontFamily)) return;
  QFont::insertSubstitution(kWindowFontFamily, kWindowFontStandIn);
}

QFont WindowFont(int pixelHeight, bool bold) {
  QFont font(kWindowFontFamily);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace platform
