/*
 * Turns an errno value into a short Czech clause with no capital or full stop, because
 * SaveAskingWhere sets it in brackets after its own failure words.
 */
#include "save_failure_reason.h"

#include <cerrno>

QString SaveFailureReason(int error) {
  switch (error) {
    case ENOENT:
      return QStringLiteral("taková složka neexistuje");
    case ENOTDIR:
      return QStringLiteral("cesta vede přes soubor , ne přes složku");
    case EISDIR:
      return QStringLiteral("tak se jmenuje složka");
    case EINVAL:
      return QStringLiteral("to není obyčejný soubor");
    case EACCES:
    case EPERM:
      return QStringLiteral("do té složky nemáš právo zapisovat");
    case EROFS:
      return QStringLiteral("disk je jen pro čtení");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("na disku už není místo");
    case ENAMETOOLONG:
      return QStringLiteral("název je moc dlouhý");
    case ELOOP:
      return QStringLiteral("cesta se zacyklila v odkazech");
    case EIO:
      return QStringLiteral("disk hlásí chybu zápisu");
    // 0 would land here too and read as an error, so WriteWholeFile tests for success before it
    // asks for a reason.
    default:
      return QStringLiteral("systém hlásí chybu č. %1").arg(error);
  }
}
