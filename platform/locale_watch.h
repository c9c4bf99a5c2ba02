#pragma once
// Re-reads how numbers are written (the decimal separator, the grouping of
// digits) whenever the application hears that the system's regional
// settings have changed.

class QCoreApplication;

namespace platform {

// Reads both from the user's locale now.
void RefreshNumberWriting();

// Reads them now and watches the application from here on.
void WatchLocaleChanges(QCoreApplication& application);

}  // namespace platform
