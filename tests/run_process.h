#pragma once
// Runs a program with arguments to its end and collects its output and exit
// code. A program still running at the deadline is killed, so that a hang
// fails the test that waits for it instead of stopping the suite.

#include <chrono>
#include <string>
#include <vector>

namespace quorvel::testing_support {

struct ProcessResult {
  int ExitCode = -1;  // 128 + the signal for a program a signal ended; -1 at the deadline
  std::string Stdout;
  std::string Stderr;  // with a last line saying so for a program killed at the deadline
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         std::chrono::seconds deadline = std::chrono::seconds(60));

}  // namespace quorvel::testing_support
