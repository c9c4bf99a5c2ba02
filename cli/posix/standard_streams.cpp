/*
 * Copies the arguments, program name included, into strings and gives out std::cerr itself.
 */
#include "cli/standard_streams.h"

#include <iostream>

namespace quorvel::cli {

std::vector<std::string> ProcessArguments(int argc, char* argv[]) {
  return std::vector<std::string>(argv, argv + argc);
}

std::ostream& StandardError() { return std::cerr; }

}  // namespace quorvel::cli
