/*
 * Joins the leading items and counts the remainder against total, not against the vector's size.
 */
#include "short_list.h"

#include <algorithm>

namespace quorvel::cli {

std::string ShortList(const std::vector<std::string>& firstItems, std::size_t total,
                      std::string_view separator) {
  // Capping by total as well keeps the unsigned total - named from wrapping.
  const std::size_t named = std::min({firstItems.size(), total, kListedItems});
  std::string list;
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) list += separator;
    list += firstItems[i];
  }
  if (total > named) list += " and " + std::to_string(total - named) + " more";
  return list;
}

}  // namespace quorvel::cli
