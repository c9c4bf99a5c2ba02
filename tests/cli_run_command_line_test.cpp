// The command line in this process, with runs that fail and outputs that
// refuse to be written handed in where the program passes the optimiser and
// standard output.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <sstream>
#include <stdexcept>

#include "cli/command_line.h"
#include "cli/run_command_line.h"
#include "cli/terminal.h"
#include "row_names.h"
#include "run_fixtures.h"

namespace quorvel {
namespace {

using cli::CommandLineEnvironment;
using cli::RunCommandLine;
using testing_fixtures::NamedLandRun;

// Keeps what is written; fails with failError from write number failAt on.
class MemoryOutput : public cli::Output {
 public:
  // The default failAt of -1 matches no write, since writes_ counts up from 0. A failure needs a
  // failError other than 0, because 0 in error_ means that the output still works.
  explicit MemoryOutput(int failAt = -1, int failError = 0)
      : failAt_(failAt), failError_(failError) {}

  bool Write(std::string_view piece) override {
    // The count is compared before it goes up: with failAt 3, writes 0, 1 and 2 are kept and the
    // fourth is dropped whole. Once error_ is set, the short circuit stops the count and later
    // pieces are refused too.
    if (error_ == 0 && writes_++ == failAt_) error_ = failError_;
    if (error_ == 0) text += piece;
    return error_ == 0;
  }
  int Error() const override { return error_; }

  // An output that failed before the program started, as a closed stdout does.
  static MemoryOutput Gone(int error) {
    MemoryOutput output;
    output.error_ = error;
    return output;
  }

  std::string text;

 private:
  int failAt_;
  int failError_;
  int writes_ = 0;
  int error_ = 0;
};

struct Finished {
  int exitCode;
  std::string out;
  std::string err;
};

// The output comes by value, so each run has its own write count, and its text is read after
// RunCommandLine has returned.
Finished RunCli(std::vector<std::string> arguments, const SingleRun& run,
                MemoryOutput output = MemoryOutput()) {
  arguments.insert(arguments.begin(), "quorvel-magic-cli");
  std::ostringstream err;
  const int exitCode = RunCommandLine(arguments, CommandLineEnvironment{}, output, err, run);
  return {exitCode, output.text, err.str()};
}

struct FailingRun {
  const char* name;
  std::vector<std::string> arguments;
  SingleRun run;
  const char* message;  // the whole line on stderr
};

// Test names and listings show the row's name, never its bytes.
QUORVEL_PRINT_ROWS_BY_NAME(FailingRun)

class CommandLineWithAFailingRun : public testing::TestWithParam<FailingRun> {};

// Compares all of stderr, so a second line would fail the test. Stdout is left unchecked, because
// a sweep can already have printed rows when one of its sizes throws.
TEST_P(CommandLineWithAFailingRun, PrintsOneLineAndExitsWith1) {
  const Finished finished = RunCli(GetParam().arguments, GetParam().run);
  EXPECT_EQ(finished.exitCode, cli::kExitFailure);
  EXPECT_EQ(finished.err, GetParam().message);
}

// The exception is captured with its own type, so even the int 42 can be thrown. The return type
// is written out because a body that only throws would deduce void.
SingleRun Throwing(auto exception) {
  return [exception](const OptimiserSettings&) -> RunOutcome { throw exception; };
}

// Fails at one land size only, so that a sweep has rows before and after it.
SingleRun ThrowingAt(std::int32_t acres) {
  return [acres](const OptimiserSettings& settings) {
    // In 10000:30000:1000 the land 17000 is the eighth of 21 sizes. In a growth step from 50000 to
    // 60000 only the larger land throws.
    if (settings.Acres == acres) throw std::logic_error("no grid for this land");
    return NamedLandRun(settings);
  };
}

// Fails for the variant that produces research points, the last of a
// comparison, so that the rows before it are done.
SingleRun ThrowingWithResearch() {
  return [](const OptimiserSettings& settings) {
    if (ProducesResearchPoints(settings.ScienceMode)) throw std::runtime_error("no research grid");
    return NamedLandRun(settings);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Injected, CommandLineWithAFailingRun,
    testing::Values(
        FailingRun{"OutOfMemory",
                   {"--acres", "50000"},
                   Throwing(std::bad_alloc()),
                   "quorvel-magic-cli: the run failed: std::bad_alloc\n"},
        FailingRun{"LogicErrorInJson",
                   {"--acres", "50000", "--json"},
                   Throwing(std::logic_error("level out of range")),
                   "quorvel-magic-cli: the run failed: level out of range\n"},
        FailingRun{"MessageWithANewlineStaysOneLine",
                   {"--acres", "50000"},
                   Throwing(std::runtime_error("two\nlines\x1b[2J")),
                   "quorvel-magic-cli: the run failed: two\\nlines\\x1b[2J\n"},
        FailingRun{"NotAStandardException",
                   {"--acres", "50000"},
                   Throwing(42),
                   "quorvel-magic-cli: the run failed with an error that carries no message\n"},
        FailingRun{"OneSizeOfASweep",
                   {"--sweep", "10000:30000:1000"},
                   ThrowingAt(17000),
                   "quorvel-magic-cli: the run failed: no grid for this land\n"},
        FailingRun{"TheLargerLandOfAGrowthStep",
                   {"--acres", "50000", "--grow-to", "60000"},
                   ThrowingAt(60000),
                   "quorvel-magic-cli: the run failed: no grid for this land\n"},
        FailingRun{"OneVariantOfAComparisonTable",
                   {"--acres", "50000", "--compare", "all"},
                   ThrowingWithResearch(),
                   "quorvel-magic-cli: the run failed: no research grid\n"},
        FailingRun{"OneVariantOfAComparisonInJson",
                   {"--acres", "50000", "--compare", "research", "--json"},
                   ThrowingWithResearch(),
                   "quorvel-magic-cli: the run failed: no research grid\n"}),
    ::testing_support::NamedAfterRow());

// Write number 3 is the fourth, so the three kept lines show that the header and each row go out
// as one write apiece. EPIPE means that the reader has gone, and unlike ENOSPC it leaves stderr
// empty.
TEST(CommandLineOutput, AClosedPipeEndsQuietlyWith1) {
  const Finished finished =
      RunCli({"--sweep", "10000:30000:1000"}, NamedLandRun, MemoryOutput(3, EPIPE));
  EXPECT_EQ(finished.exitCode, cli::kExitFailure);
  EXPECT_EQ(finished.err, "");
  EXPECT_EQ(std::count(finished.out.begin(), finished.out.end(), '\n'), 3);  // header, 2 rows
}

TEST(CommandLineOutput, AFailedWriteStopsTheSweepEarly) {
  // Atomic because a sweep may call the run from several threads.
  std::atomic<int> runs{0};
  const Finished finished = RunCli(
      {"--sweep", "10000:500000:1"},
      [&](const OptimiserSettings& settings) {
        ++runs;
        return NamedLandRun(settings);
      },
      MemoryOutput(10, ENOSPC));
  EXPECT_EQ(finished.exitCode, cli::kExitFailure);
  EXPECT_EQ(finished.err,
            "quorvel-magic-cli: could not write the output: No space left on device\n");
  EXPECT_LT(runs.load(), 100000);  // of 490,001 sizes
}

// The output reports EBADF before the first write, so a count of 0 shows that it is asked for its
// error before a run starts.
TEST(CommandLineOutput, NothingRunsWhenTheOutputIsAlreadyGone) {
  std::atomic<int> runs{0};
  const Finished finished = RunCli(
      {"--acres", "50000"},
      [&](const OptimiserSettings& settings) {
        ++runs;
        return NamedLandRun(settings);
      },
      MemoryOutput::Gone(EBADF));
  EXPECT_EQ(finished.exitCode, cli::kExitFailure);
  EXPECT_EQ(finished.err, "quorvel-magic-cli: could not write the output: Bad file descriptor\n");
  EXPECT_EQ(runs.load(), 0);
}

// The zeros a run hands over when it finds no mix.
RunOutcome NoMix(const OptimiserSettings& settings) {
  RunOutcome outcome;
  outcome.Acres = settings.Acres;
  return outcome;
}

// Finds a mix at even lands only: a sweep gets rows with and without one,
// in an order the threads do not decide.
RunOutcome MixAtEvenLands(const OptimiserSettings& settings) {
  return settings.Acres % 2 == 0 ? NamedLandRun(settings) : NoMix(settings);
}

TEST(CommandLineNoResult, ASweepCountsEverySizeWithoutAndNamesTheFirstFive) {
  const Finished finished = RunCli({"--sweep", "10000:10100:1"}, MixAtEvenLands);
  EXPECT_EQ(finished.exitCode, cli::kExitNoResult);
  EXPECT_EQ(finished.err,
            "quorvel-magic-cli: no result at 50 of 101 land sizes (10001, 10003, 10005, 10007, "
            "10009 and 45 more): the search found no mix of buildings that gives the mages any "
            "power with these settings; their rows have found false\n");
  EXPECT_EQ(std::count(finished.out.begin(), finished.out.end(), '\n'), 102);  // header, 101 rows
  EXPECT_NE(finished.out.find("\n10001,0,0,0,0,0,0,0,0,0,0,0,0,10,0,false\n"), std::string::npos);
  EXPECT_NE(finished.out.find("\n10100,373700,"), std::string::npos);
}

// An output cut short is the failure to tell, not the missing mix.
TEST(CommandLineNoResult, AnOutputThatCannotBeWrittenOutranksIt) {
  const Finished json = RunCli({"--acres", "50000", "--json"}, NoMix, MemoryOutput(0, ENOSPC));
  EXPECT_EQ(json.exitCode, cli::kExitFailure);
  EXPECT_EQ(json.err, "quorvel-magic-cli: could not write the output: No space left on device\n");
  // No size has a mix here, yet stderr stays empty: after a closed pipe neither the write error
  // nor the missing mixes are told.
  const Finished sweep = RunCli({"--sweep", "10000:30000:1000"}, NoMix, MemoryOutput(3, EPIPE));
  EXPECT_EQ(sweep.exitCode, cli::kExitFailure);
  EXPECT_EQ(sweep.err, "");
}

// A comparison's rows go out as they come: a write that fails stops it, and
// outranks the player's settings having no mix.
TEST(CommandLineNoResult, AComparisonWhoseOutputCannotBeWrittenFailsWith1) {
  const Finished csv =
      RunCli({"--acres", "50000", "--compare", "all", "--csv"}, NoMix, MemoryOutput(2, ENOSPC));
  EXPECT_EQ(csv.exitCode, cli::kExitFailure);
  EXPECT_EQ(csv.err, "quorvel-magic-cli: could not write the output: No space left on device\n");
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 2);  // header, the player's row
  const Finished table =
      RunCli({"--acres", "50000", "--compare", "races"}, NoMix, MemoryOutput(0, EPIPE));
  EXPECT_EQ(table.exitCode, cli::kExitFailure);
  EXPECT_EQ(table.err, "");
}

// A pseudo-terminal stands in for the user's terminal.
class Terminal {
 public:
  // A failed step returns early and leaves slave_ at -1, which the test catches through
  // Descriptor(). The slave can be opened only after grantpt and unlockpt, and O_NOCTTY keeps it
  // from becoming the controlling terminal of the test process.
  Terminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
  }
  ~Terminal() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  int Descriptor() const { return slave_; }

 private:
  int master_ = -1;
  int slave_ = -1;
};

// The first argument is where the rows go, the second is stderr. Progress needs stderr to be a
// terminal and the rows to be somewhere else, which a second terminal also counts as.
TEST(SweepProgress, GoesToAStderrTerminalOnlyWhenTheRowsGoElsewhere) {
  Terminal terminal;
  Terminal otherTerminal;
  ASSERT_GE(terminal.Descriptor(), 0);
  ASSERT_GE(otherTerminal.Descriptor(), 0);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // This name hides ::pipe from here on, so the call that fills pipeEnds has to come first.
  const int pipe = pipeEnds[1];
  EXPECT_TRUE(cli::ProgressBelongsOnStderr(pipe, terminal.Descriptor()));
  EXPECT_FALSE(cli::ProgressBelongsOnStderr(terminal.Descriptor(), terminal.Descriptor()));
  EXPECT_TRUE(cli::ProgressBelongsOnStderr(otherTerminal.Descriptor(), terminal.Descriptor()));
  EXPECT_FALSE(cli::ProgressBelongsOnStderr(terminal.Descriptor(), pipe));
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

}  // namespace
}  // namespace quorvel
