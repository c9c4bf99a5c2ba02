#pragma once
// A command line refused: the one line on stderr that says why, naming the
// option (or the words) and what it accepts.

#include <stdexcept>
#include <string>

namespace quorvel::cli {

class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace quorvel::cli
