/*
 * Builds sentences by setting a ready-written figure between fixed words; only the share is
 * formatted here, from tenths.
 */
#include "own_gub_sentences.h"

#include "own_gub_words.h"
#include "panel_sentences.h"
#include "services/power_change.h"

namespace quorvel::words {
namespace {

std::string Joined(std::string_view before, std::string_view figure, std::string_view after) {
  std::string text(before);
  text += figure;
  text += after;
  return text;
}

}  // namespace

// 973 tenths with "," gives "97,3". The words after the share carry no full stop, so it is added
// here; those of NoKeptMixSentence already end with one.
std::string ShareSentence(std::int64_t tenths, std::string_view decimalSeparator) {
  return Joined(kShareBefore, TenthsText(tenths, decimalSeparator), kShareAfter) +
         std::string(kSentenceEnd);
}

std::string KeepingCostSentence(std::string_view cost) {
  return Joined(kKeepingCostBefore, cost, kSentenceEnd);
}

std::string OwnBuildingsRefusal(std::string_view line) {
  return Joined(kRefusedBefore, line, kRefusedAfter);
}

std::string NoKeptMixSentence(std::string_view land) {
  return Joined(kNoKeptMixBefore, land, kNoKeptMixAfter);
}

}  // namespace quorvel::words
