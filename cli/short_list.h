#pragma once
// A list in a message that stays one readable line however many items there
// are: the first few named, the rest counted ("'a' 'b' 'c' 'd' 'e' and 19995
// more"). A message points at what to look at; it does not reproduce it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

inline constexpr std::size_t kListedItems = 5;

// The first kListedItems of firstItems joined by separator, followed by
// " and N more" when total is larger than the number named. A caller that
// counts many items keeps only the first few of them and passes the count.
std::string ShortList(const std::vector<std::string>& firstItems, std::size_t total,
                      std::string_view separator);

}  // namespace quorvel::cli
