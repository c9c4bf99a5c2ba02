#pragma once
// The sentences of the player's own gub made of their words
// (own_gub_words.h) and a figure, each front end giving the figure as it
// writes numbers: the command line plainly, the window and the web page in
// the player's digit groups and decimal separator.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel::words {

// "Tvůj gub má 97,3 % síly nejlepšího mixu ."
std::string ShareSentence(std::int64_t tenths, std::string_view decimalSeparator);

// "Zachovat všechny budovy stojí sílu 1 234 ."
std::string KeepingCostSentence(std::string_view cost);

// "Tvoje budovy takhle spočítat nejdou . ( the command line's line )"
std::string OwnBuildingsRefusal(std::string_view line);

// "Na 60 000 akrů nedá mágům sílu žádná skladba budov , která zachová všechny
// tvoje budovy ."
std::string NoKeptMixSentence(std::string_view land);

}  // namespace quorvel::words
