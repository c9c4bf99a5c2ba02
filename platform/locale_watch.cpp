/*
 * Reads the number formats once when the watch begins, then again from an event filter on each
 * locale change.
 */
#include "locale_watch.h"

#include <QCoreApplication>
#include <QEvent>

#include "decimal_separator.h"
#include "digit_grouping.h"

namespace platform {
namespace {

class LocaleWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter on the application sees other objects' events too; without the parent check one
    // change could refresh repeatedly.
    if (watched == parent() && event->type() == QEvent::LocaleChange) RefreshNumberWriting();
    return false;
  }
};

}  // namespace

void RefreshNumberWriting() {
  RefreshDecimalSeparator();
  RefreshDigitGrouping();
}

void WatchLocaleChanges(QCoreApplication& application) {
  RefreshNumberWriting();
  application.installEventFilter(new LocaleWatch(&application));
}

}  // namespace platform
