#include "toolkit_settings.h"

#include <QSettings>

namespace platform {

void KeepNoToolkitSettings() {
  // Qt keeps its own settings in the native format of the user's scope, and
  // offers no switch to keep them at all. Under /dev/null, which is no
  // folder, no settings file can be read, made or written, by any user.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

}  // namespace platform
