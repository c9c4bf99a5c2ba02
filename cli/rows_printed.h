#pragma once
// How printing a row a land ended (a sweep's land sizes, a build plan's
// steps): whether every row went out, how many there were, and the lands
// whose row has no mix, counted all and the first few named (a sweep over
// every acre may have hundreds of thousands of them).

#include <cstdint>
#include <vector>

#include "short_list.h"

namespace quorvel::cli {

struct RowsPrinted {
  bool Written = false;  // every row went out; false when out failed and the rows stopped
  std::int64_t Rows = 0;
  std::int64_t RowsWithoutMix = 0;
  std::vector<std::int32_t> FirstLandsWithoutMix;  // the first few, in land order

  void NoteWithoutMix(std::int32_t acres) {
    if (FirstLandsWithoutMix.size() < kListedItems) FirstLandsWithoutMix.push_back(acres);
    ++RowsWithoutMix;
  }
};

}  // namespace quorvel::cli
