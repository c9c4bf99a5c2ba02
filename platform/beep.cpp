/*
 * Sounds the application's beep and counts each call made.
 */
#include "beep.h"

#include <QApplication>

namespace platform {
namespace {

int gBeeps = 0;

}  // namespace

void Beep() {
  ++gBeeps;
  QApplication::beep();
}

int BeepCount() { return gBeeps; }

}  // namespace platform
