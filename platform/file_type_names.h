#pragma once
// The Czech names of what Qt's file dialog lists that is no file: a folder,
// a drive, a link, and what it cannot tell. Qt names them in its file icon
// provider, whose words Qt's Czech translations do not have, so a Czech
// save dialog said "Folder" in its "Typ" column. A translator for these few
// words, installed beside Qt's own Czech one.

#include <QTranslator>

namespace platform {

class CzechFileTypeNames : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // Has words, although it loads no file.
  bool isEmpty() const override { return false; }

  // The Czech name for one of Qt's file type names; nothing for any other
  // text, which the other translators then answer.
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
};

}  // namespace platform
