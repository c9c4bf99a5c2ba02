/*
 * Words a failure and defers its message box to the event loop.
 */
#include "run_failure_message.h"

#include <QTimer>

#include "platform/dialogs.h"

void ShowRunFailureLater(QObject* context, const QString& reason) {
  const QString text =
      QStringLiteral("Výpočet se nepovedl , zkus to znova . ( ") + reason + QStringLiteral(" )");
  // Captures the text by value, as `reason` may be gone by then.
  QTimer::singleShot(0, context, [text] { platform::ShowMessage(text); });
}
