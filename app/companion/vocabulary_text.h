#pragma once
// The vocabulary's UTF-8 words as the widgets of the windows beside the main
// window take them.

#include <QString>
#include <string_view>

inline QString VocabularyText(std::string_view words) {
  return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}
