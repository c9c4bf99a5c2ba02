#pragma once
// The command line's rule for a number, which the web page's link and form
// follow too: decimal digits with an optional sign and nothing else (no
// blanks within, no exponent, no hexadecimal), within limits; blanks around
// the number are no part of it. A number beyond the limits is told apart
// from no number at all.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

enum class NumberReading { Whole, NotWhole, OutOfRange };

struct WholeNumber {
  NumberReading Reading = NumberReading::NotWhole;
  // The number when Whole, the nearer limit when OutOfRange, 0 when NotWhole.
  std::int64_t Value = 0;
};

WholeNumber ReadWholeNumber(std::string_view text, std::int64_t min, std::int64_t max);

// A number typed with its digits in groups of three, as a Czech player
// writes it and as the page shows its figures ("50 000", "1 492 154", with a
// blank, a no-break space or a narrow no-break space between the groups),
// without the blanks; any other text as it is, less the blanks around it.
// Only the page reads so, its form and its link (where a blank is "%20"):
// the command line keeps its one form of a number.
std::string WithoutDigitGroups(std::string_view text);

// "a whole number from MIN to MAX", as messages say what a number takes.
std::string WholeNumberRange(std::int64_t min, std::int64_t max);

// The line that refuses text for a number option: "--lairs takes a whole
// number from 0 to 1000, not '1001' (out of range)".
std::string NumberRefusal(std::string_view option, std::int64_t min, std::int64_t max,
                          std::string_view text, NumberReading reading);

}  // namespace quorvel
