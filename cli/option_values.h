#pragma once
// Parsing of single option values, each failure a UsageError whose message
// names the option and what it accepts.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "optimiser/race_coefficients.h"

namespace quorvel::cli {

class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

// A whole number in [min, max], written in decimal with an optional sign.
std::int32_t ParseWholeNumber(std::string_view option, std::string_view text, std::int64_t min,
                              std::int64_t max);

Race ParseRace(std::string_view text);

// A comma list of missing facilities among kanaly, norak, vodarna, vodotok.
Facilities ParseMissingFacilities(std::string_view text);

// "yes" or "no".
bool ParseResearch(std::string_view text);

}  // namespace quorvel::cli
