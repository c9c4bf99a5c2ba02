#include "name_only_icon_provider.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace platform {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
  if (info.isRoot()) return icon(Drive);
  if (info.isDir()) return icon(Folder);
  return icon(File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
  // Qt's own names for what is no file read nothing.
  if (!info.isFile()) return QFileIconProvider::type(info);
  const QMimeType byName =
      QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  return byName.comment().isEmpty() ? byName.name() : byName.comment();
}

}  // namespace platform
