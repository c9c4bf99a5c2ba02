#pragma once
// A program (the command line, a probe of the window) as a child process
// whose standard output can be a full device, closed, or a pipe the test
// reads from and may close early, and which can be signalled while it runs.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace quorvel::testing_support {

enum class StdoutTo { Pipe, FullDevice, Closed };

struct ChildSetup {
  StdoutTo Stdout = StdoutTo::Pipe;
  bool IgnoreSigpipe = false;  // as `trap '' PIPE` leaves it for a shell's children
};

struct ChildEnd {
  bool Ended = false;  // false: still running at the deadline, then killed
  int ExitCode = -1;   // when it exited
  int Signal = 0;      // when a signal ended it
  std::string Stdout;  // everything read from the pipe, also before Wait
  std::string Stderr;
};

class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               ChildSetup setup);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads from the stdout pipe until it holds at least bytes (or ends).
  void ReadStdoutAtLeast(std::size_t bytes);
  // Reads from the stdout pipe until a whole first line is there (or it ends).
  void ReadFirstLine();
  // The reader goes away, as `head` does once it has its lines.
  void CloseStdout();
  void Signal(int signal);

  // Reads the rest of both pipes and waits for the end; a child still running
  // at the deadline is killed, so that a hang fails the test instead of
  // stopping the suite.
  ChildEnd Wait(std::chrono::seconds deadline);

 private:
  void ReadSome(int descriptor, std::string& sink, bool& open);

  pid_t pid_ = -1;
  int stdout_ = -1;
  int stderr_ = -1;
  bool reaped_ = false;
  ChildEnd end_;
};

}  // namespace quorvel::testing_support
