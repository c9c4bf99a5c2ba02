#include "locale_watch.h"

#include <QCoreApplication>
#include <QEvent>

#include "decimal_separator.h"

namespace platform {
namespace {

class LocaleWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::LocaleChange) RefreshDecimalSeparator();
    return false;
  }
};

}  // namespace

void WatchLocaleChanges(QCoreApplication& application) {
  RefreshDecimalSeparator();
  application.installEventFilter(new LocaleWatch(&application));
}

}  // namespace platform
