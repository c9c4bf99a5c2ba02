#pragma once
// Where the command line's results go. Every piece (a row, the result panel,
// the help) is written whole at once, so that a reader never sees a cut row,
// even when the program is stopped between two pieces; the first failure is
// kept with its reason, and nothing is written after it.

#include <string_view>

namespace quorvel::cli {

class Output {
 public:
  virtual ~Output() = default;

  // Writes the text whole. False once any write has failed.
  virtual bool Write(std::string_view text) = 0;

  // The errno of the first failed write; 0 while every write succeeded.
  virtual int Error() const = 0;

  bool Failed() const { return Error() != 0; }
};

// An open file descriptor, usually standard output. Written unbuffered: a
// piece goes out in one write where the system takes it at once (a row to a
// pipe or a file), so there is nothing left to flush, or to lose, at exit.
//   POSIX: write(2), waiting with poll(2) on a descriptor left non-blocking.
//   Windows: the descriptor's handle (_get_osfhandle): WriteFile with the
//   bytes as they are to a file or a pipe, WriteConsoleW with the text in
//   UTF-16 to a console, which shows UTF-8 bytes in its own code page. A
//   Windows error is kept as its errno (platform/windows/system_error.h).
class DescriptorOutput final : public Output {
 public:
  // A descriptor that is not open (stdout closed by the caller) fails here,
  // before anything in the process could open a file that takes its number.
  explicit DescriptorOutput(int descriptor);

  bool Write(std::string_view text) override;
  int Error() const override { return error_; }

 private:
  int descriptor_;
  int error_ = 0;
};

}  // namespace quorvel::cli
