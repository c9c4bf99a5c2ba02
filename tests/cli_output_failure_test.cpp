// Output that cannot be written, a reader that goes away and an interrupted
// sweep, with the program run as a script runs it.

#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>

#include "cli_process.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing_support::ChildEnd;
using testing_support::ChildProcess;
using testing_support::StdoutTo;

// Long enough for any command here to end many times over; only a hang
// reaches it.
constexpr auto kHangGuard = 60s;

struct Command {
  const char* name;
  std::vector<std::string> arguments;
};

struct LostOutput {
  Command command;
  StdoutTo stdoutTo;
  const char* reason;  // strerror of the failed write
};

// Test names and listings show the row's name, never its bytes.
void PrintTo(const LostOutput& row, std::ostream* os) {
  *os << row.command.name
      << (row.stdoutTo == StdoutTo::FullDevice ? " to /dev/full" : " to a closed stdout");
}

class CliLostOutput : public testing::TestWithParam<LostOutput> {};

TEST_P(CliLostOutput, EndsWithExitCode1AndOneLineNamingTheReason) {
  ChildProcess child(QUORVEL_CLI_PATH, GetParam().command.arguments, {GetParam().stdoutTo});
  const ChildEnd end = child.Wait(kHangGuard);
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Stderr, std::string("quorvel-magic-cli: could not write the output: ") +
                            GetParam().reason + "\n");
}

std::vector<LostOutput> LostOutputs() {
  const std::vector<Command> commands = {
      {"SingleRun", {"--acres", "50000"}},
      {"Json", {"--acres", "50000", "--json"}},
      {"Sweep", {"--sweep", "10000:20000:1000"}},
      {"JsonSweep", {"--sweep", "10000:20000:1000", "--json"}},
      {"GrowTo", {"--acres", "50000", "--grow-to", "60000"}},
      {"Help", {"--help"}},
      {"Version", {"--version"}},
  };
  std::vector<LostOutput> cases;
  for (const Command& command : commands) {
    cases.push_back({command, StdoutTo::FullDevice, std::strerror(ENOSPC)});
    cases.push_back({command, StdoutTo::Closed, std::strerror(EBADF)});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FullOrClosed, CliLostOutput, testing::ValuesIn(LostOutputs()),
                         [](const auto& info) {
                           return std::string(info.param.command.name) +
                                  (info.param.stdoutTo == StdoutTo::FullDevice ? "ToDevFull"
                                                                               : "ToClosedStdout");
                         });

// `( trap '' PIPE; quorvel-magic-cli --sweep ... | head -1 )`: the write after
// the reader left fails with EPIPE instead of killing the program.
TEST(CliReaderGone, ALongSweepEndsQuietlyWithANonZeroCode) {
  ChildProcess child(QUORVEL_CLI_PATH, {"--sweep", "10000:500000:1"},
                     {StdoutTo::Pipe, /*IgnoreSigpipe=*/true});
  child.ReadFirstLine();
  child.CloseStdout();
  const ChildEnd end = child.Wait(kHangGuard);
  ASSERT_TRUE(end.Ended) << "the sweep went on after its reader had gone";
  EXPECT_EQ(end.ExitCode, 1);
  EXPECT_EQ(end.Stderr, "");
}

TEST(CliReaderGone, WithTheDefaultSigpipeTheSweepEndsByThatSignalAndSaysNothing) {
  ChildProcess child(QUORVEL_CLI_PATH, {"--sweep", "10000:500000:1"}, {StdoutTo::Pipe});
  child.ReadFirstLine();
  child.CloseStdout();
  const ChildEnd end = child.Wait(kHangGuard);
  ASSERT_TRUE(end.Ended) << "the sweep went on after its reader had gone";
  EXPECT_EQ(end.Signal, SIGPIPE);
  EXPECT_EQ(end.Stderr, "");
}

// Ctrl-C in the middle of a sweep into a file or pipe: what was written is
// whole rows, each with every field.
TEST(CliInterruptedSweep, LeavesOnlyWholeRows) {
  ChildProcess child(QUORVEL_CLI_PATH, {"--sweep", "10000:500000:1"}, {StdoutTo::Pipe});
  child.ReadStdoutAtLeast(20000);  // several pipe buffers of rows
  child.Signal(SIGINT);
  const ChildEnd end = child.Wait(kHangGuard);
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.Signal, SIGINT);
  ASSERT_FALSE(end.Stdout.empty());
  EXPECT_EQ(end.Stdout.back(), '\n') << "cut row: ..." << end.Stdout.substr(end.Stdout.size() - 80);
  std::size_t rows = 0;
  for (std::size_t start = 0; start < end.Stdout.size(); ++rows) {
    const std::size_t newline = end.Stdout.find('\n', start);
    const std::string row = end.Stdout.substr(start, newline - start);
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), 15) << "row " << rows << ": " << row;
    start = newline == std::string::npos ? end.Stdout.size() : newline + 1;
  }
  EXPECT_GT(rows, 100u);
}

}  // namespace
}  // namespace quorvel
