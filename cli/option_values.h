#pragma once
// Parsing of single option values, each failure a UsageError whose message
// names the option and what it accepts.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "optimiser/race_coefficients.h"
#include "optimiser/research_mode.h"

namespace quorvel::cli {

class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

enum class NumberReading { Whole, NotWhole, OutOfRange };

// An option's rule for a number: decimal digits with an optional sign and
// nothing else (no blanks, no exponent, no hexadecimal), within [min, max].
// A number beyond the limits is told apart from no number at all.
NumberReading ReadNumberInRange(std::string_view text, std::int64_t min, std::int64_t max,
                                std::int32_t& value);

// "a whole number from MIN to MAX", as the messages say what a number option takes.
std::string WholeNumberRange(std::int64_t min, std::int64_t max);

// The option's number by the rule above, or a UsageError that names the
// option and what it takes.
std::int32_t ParseNumberOption(std::string_view option, std::string_view text, std::int64_t min,
                               std::int64_t max);

Race ParseRace(std::string_view text);

// A comma list of missing facilities among kanaly, norak, vodarna, vodotok.
Facilities ParseMissingFacilities(std::string_view text);

// "yes" (the gub produces research points) or "no".
ResearchMode ParseResearch(std::string_view text);

}  // namespace quorvel::cli
