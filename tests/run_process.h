#pragma once
// Runs a program with arguments and collects its output and exit code.

#include <string>
#include <vector>

namespace quorvel::testing_support {

struct ProcessResult {
  int ExitCode = -1;
  std::string Stdout;
  std::string Stderr;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace quorvel::testing_support
