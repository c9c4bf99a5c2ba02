#pragma once
// What the command line takes from its process: the arguments as UTF-8 and
// standard error as a stream; standard output is DescriptorOutput of
// kStandardOutput (output.h).
//   POSIX: argv as it is, std::cerr.
//   Windows: the command line in UTF-16 (GetCommandLineW), whose argv in the
//   ANSI code page would lose every letter outside it; standard error
//   written as standard output is, so that a console shows its Czech and a
//   file or a pipe gets the bytes a Linux build writes ("\n", not "\r\n").

#include <ostream>
#include <string>
#include <vector>

namespace quorvel::cli {

inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

std::vector<std::string> ProcessArguments(int argc, char* argv[]);

std::ostream& StandardError();

}  // namespace quorvel::cli
