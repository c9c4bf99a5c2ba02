#pragma once
// Re-reads the decimal separator whenever the application hears that the
// system's regional settings have changed.

class QCoreApplication;

namespace platform {

// Reads the separator now and watches the application from here on.
void WatchLocaleChanges(QCoreApplication& application);

}  // namespace platform
