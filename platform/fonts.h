#pragma once
// The window's typeface. The layout's positions were measured against
// "Bookman Old Style"; where it is not installed TeX Gyre Bonum, a Bookman
// design of nearly the same widths, stands in for it so the texts still fit.

#include <QFont>
#include <QString>

namespace platform {

inline const QString kWindowFontFamily = QStringLiteral("Bookman Old Style");
inline const QString kWindowFontStandIn = QStringLiteral("TeX Gyre Bonum");

// Makes the family resolve to the stand-in when it is missing. Needs the
// application object.
void InstallWindowFontStandIn();

// The window's typeface at a character height in pixels.
QFont WindowFont(int pixelHeight, bool bold = false);

}  // namespace platform
