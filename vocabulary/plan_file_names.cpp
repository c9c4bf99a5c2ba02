#include "plan_file_names.h"

#include <cstddef>

#include "race_names.h"

namespace quorvel {

std::string SuggestedFileName(std::string_view fileName, const GubSettings& settings) {
  // The race by its ASCII key, which every file system and shell takes.
  std::string naming = "-";
  naming += std::to_string(settings.Acres);
  naming += '-';
  naming += kRaceNames[static_cast<std::size_t>(settings.Race)].key;
  const std::size_t suffix = fileName.rfind('.');
  if (suffix == std::string_view::npos) return std::string(fileName) + naming;
  return std::string(fileName.substr(0, suffix)) + naming + std::string(fileName.substr(suffix));
}

}  // namespace quorvel
