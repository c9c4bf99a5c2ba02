/*
 * Forks and executes one program with its output wired to pipes or to a target that fails, then
 * collects what it prints and how it ends. The parent keeps only the read ends. Early reads and
 * the final wait append to the same result, so text read early is still in what Wait returns.
 * Signals and early closing belong before Wait, which reaps the child.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <stdexcept>

namespace quorvel::testing_support {
namespace {

// The command that starts the program: the program itself, or on a cross
// build the emulator with the program as its first argument.
std::vector<std::string> Command(const std::string& program) {
  std::vector<std::string> command;
#ifdef QUORVEL_CHILD_LAUNCHER
  const std::string launcher = QUORVEL_CHILD_LAUNCHER;  // words joined by '|'
  // The bound is <= so that the loop also handles a final empty word. For "a|b" start goes 0, 2,
  // 4, giving "a" and "b"; an ending '|' would add an empty word.
  for (std::size_t start = 0; start <= launcher.size();) {
    const std::size_t end = std::min(launcher.find('|', start), launcher.size());
    command.push_back(launcher.substr(start, end - start));
    start = end + 1;
  }
#endif
  command.push_back(program);
  return command;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           ChildSetup setup) {
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  if ((setup.Stdout == StdoutTo::Pipe && ::pipe(out) != 0) || ::pipe(err) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const std::vector<std::string> command = Command(program);
  // Built before the fork because the child of a threaded process may call only async-signal-safe
  // functions, which excludes allocation. The pointers borrow from command and arguments, which
  // must stay alive until the exec.
  std::vector<char*> argv;
  argv.reserve(command.size() + arguments.size() + 1);
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::dup2(err[1], STDERR_FILENO);
    ::close(err[0]);
    ::close(err[1]);
    if (setup.Stdout == StdoutTo::Pipe) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
    } else if (setup.Stdout == StdoutTo::FullDevice) {
      const int full = ::open("/dev/full", O_WRONLY);
      ::dup2(full, STDOUT_FILENO);
      ::close(full);
    } else {
      ::close(STDOUT_FILENO);
    }
    // The child starts from the defaults a terminal gives, whatever the test
    // runner inherited: Ctrl-C and a closed pipe end it, nothing is blocked.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGPIPE, setup.IgnoreSigpipe ? SIG_IGN : SIG_DFL);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  // The parent has to drop its own write ends, or the pipes would never report end of file to its
  // reads.
  if (setup.Stdout == StdoutTo::Pipe) {
    ::close(out[1]);
    stdout_ = out[0];
  }
  ::close(err[1]);
  stderr_ = err[0];
}

ChildProcess::~ChildProcess() {
  // A reaped child's number may be reused for another process, so only an unreaped one is killed.
  if (!reaped_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (stdout_ >= 0) ::close(stdout_);
  if (stderr_ >= 0) ::close(stderr_);
}

// Makes one read, which may wait for data. End of file and other errors clear open, but EINTR
// leaves it set so that the caller's loop tries again.
void ChildProcess::ReadSome(int descriptor, std::string& sink, bool& open) {
  char buffer[65536];
  const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
  if (n > 0) {
    sink.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || errno != EINTR) {
    open = false;
  }
}

void ChildProcess::ReadStdoutAtLeast(std::size_t bytes) {
  bool open = stdout_ >= 0;
  while (open && end_.Stdout.size() < bytes) ReadSome(stdout_, end_.Stdout, open);
}

void ChildProcess::ReadFirstLine() {
  bool open = stdout_ >= 0;
  while (open && end_.Stdout.find('\n') == std::string::npos) {
    ReadSome(stdout_, end_.Stdout, open);
  }
}

void ChildProcess::CloseStdout() {
  if (stdout_ >= 0) ::close(stdout_);
  stdout_ = -1;
}

void ChildProcess::Signal(int signal) { ::kill(pid_, signal); }

ChildEnd ChildProcess::Wait(std::chrono::seconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  bool outOpen = stdout_ >= 0;
  bool errOpen = true;
  while ((outOpen || errOpen) && std::chrono::steady_clock::now() < until) {
    // poll skips negative descriptors, so a finished pipe no longer wakes it, and the 100 ms limit
    // lets the loop recheck the deadline. Draining both pipes together keeps the child from
    // stalling on a full one.
    pollfd fds[2] = {{outOpen ? stdout_ : -1, POLLIN, 0}, {errOpen ? stderr_ : -1, POLLIN, 0}};
    if (::poll(fds, 2, 100) < 0 && errno != EINTR) throw std::runtime_error("poll failed");
    if (fds[0].revents != 0) ReadSome(stdout_, end_.Stdout, outOpen);
    if (fds[1].revents != 0) ReadSome(stderr_, end_.Stderr, errOpen);
  }
  int status = 0;
  // Closed pipes do not prove an exit, so the status is polled against the same deadline instead
  // of in a blocking wait.
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= until) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      reaped_ = true;
      return end_;
    }
    ::poll(nullptr, 0, 10);
  }
  reaped_ = true;
  end_.Ended = true;
  // A child ended by SIGINT keeps ExitCode at -1, and one that exits keeps Signal at 0.
  if (WIFEXITED(status)) end_.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end_.Signal = WTERMSIG(status);
  return end_;
}

}  // namespace quorvel::testing_support
