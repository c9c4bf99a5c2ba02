#include "application.h"

#include <QApplication>
#include <QStyleFactory>

#include "enter_clicks_buttons.h"
#include "focus_frame_style.h"
#include "fonts.h"
#include "locale_watch.h"
#include "system_colours.h"
#include "toolkit_settings.h"
#include "toolkit_translations.h"

namespace platform {

void InitialiseApplication(QApplication& application) {
  // One style everywhere, so the window looks the same on every desktop and
  // in its screenshots.
  QApplication::setStyle(new FocusFrameStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
  QApplication::setPalette(ClassicPalette());
  InstallWindowFontStandIn();
  WatchLocaleChanges(application);
  InstallToolkitTranslations(application);
  KeepNoToolkitSettings();
  ClickFocusedPushButtonsOnEnter(application);
}

}  // namespace platform
