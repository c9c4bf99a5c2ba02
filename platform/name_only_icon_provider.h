#pragma once
// The icons and type names of Qt's own file dialog, taken from each entry's
// name and kind alone. Qt's own provider opens a file whose name does not
// tell its type and reads its first bytes, on the thread that runs the
// dialog: a path that reaches /proc/kmsg or a stalled network share then
// blocks the whole program for good. A name never blocks.

#include <QFileIconProvider>

namespace platform {

class NameOnlyIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  // A drive, a folder or a file, told by the entry's kind.
  QIcon icon(const QFileInfo& info) const override;
  // A file's type as its name gives it ("CSV document"); folders and drives
  // as Qt names them.
  QString type(const QFileInfo& info) const override;
};

}  // namespace platform
