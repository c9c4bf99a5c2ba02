#include "file_type_names.h"

#include <cstring>

namespace platform {
namespace {

struct FileTypeName {
  const char* english;
  const char* czech;
};

// As Qt's file icon provider writes them, each with the word a Czech file
// manager uses.
constexpr FileTypeName kFileTypeNames[] = {
    {"Folder", "Složka"},
    {"Drive", "Jednotka"},
    {"Shortcut", "Odkaz"},
    {"Unknown", "Neznámý"},
};

}  // namespace

QString CzechFileTypeNames::translate(const char* context, const char* sourceText, const char*,
                                      int) const {
  if (context == nullptr || sourceText == nullptr) return {};
  if (std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
  for (const FileTypeName& name : kFileTypeNames) {
    if (std::strcmp(sourceText, name.english) == 0) return QString::fromUtf8(name.czech);
  }
  return {};
}

}  // namespace platform
