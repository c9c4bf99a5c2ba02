#include "application.h"

#include <QApplication>
#include <QStyleFactory>

#include "fonts.h"
#include "locale_watch.h"
#include "system_colours.h"

namespace platform {

void InitialiseApplication(QApplication& application) {
  // One style everywhere, so the window looks the same on every desktop and
  // in its screenshots.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(ClassicPalette());
  InstallWindowFontStandIn();
  WatchLocaleChanges(application);
}

}  // namespace platform
