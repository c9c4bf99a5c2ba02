#include "run_failure_message.h"

#include <QTimer>

#include "platform/dialogs.h"

QString RunFailureMessage(const QString& reason) {
  return QStringLiteral("Výpočet se nepovedl , zkus to znova . ( ") + reason + QStringLiteral(" )");
}

void ShowRunFailureLater(QObject* context, const QString& reason) {
  QTimer::singleShot(0, context,
                     [text = RunFailureMessage(reason)] { platform::ShowMessage(text); });
}
