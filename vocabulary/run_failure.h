#pragma once
// What the player reads when a run or a plan fails for a reason other than
// "no result": the window's own words with the reason in brackets.

#include <string>
#include <string_view>

namespace quorvel {

std::string RunFailureText(std::string_view reason);

}  // namespace quorvel
