// Standard output as the command line writes it: every piece whole, the
// first failure kept with its reason.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "cli/output.h"

namespace quorvel {
namespace {

class Pipe {
 public:
  Pipe() {
    if (::pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
  }
  ~Pipe() {
    CloseReadEnd();
    CloseWriteEnd();
  }
  int ReadEnd() const { return ends_[0]; }
  int WriteEnd() const { return ends_[1]; }
  void CloseReadEnd() {
    if (ends_[0] >= 0) ::close(ends_[0]);
    ends_[0] = -1;
  }
  void CloseWriteEnd() {
    if (ends_[1] >= 0) ::close(ends_[1]);
    ends_[1] = -1;
  }
  std::string ReadAll() {
    CloseWriteEnd();
    std::string all;
    char buffer[65536];
    for (ssize_t n; (n = ::read(ends_[0], buffer, sizeof buffer)) > 0;) all.append(buffer, n);
    return all;
  }

 private:
  int ends_[2];
};

TEST(DescriptorOutput, WritesEveryPieceWhole) {
  Pipe pipe;
  cli::DescriptorOutput out(pipe.WriteEnd());
  EXPECT_TRUE(out.Write("acres,power\n"));
  EXPECT_TRUE(out.Write("10000,369175\n"));
  EXPECT_EQ(out.Error(), 0);
  EXPECT_EQ(pipe.ReadAll(), "acres,power\n10000,369175\n");
}

// A parent may hand over its stdout non-blocking: a full pipe then asks the
// writer to wait, which is no failure.
TEST(DescriptorOutput, WaitsForANonBlockingPipeThatIsFull) {
  Pipe pipe;
  ASSERT_EQ(::fcntl(pipe.WriteEnd(), F_SETFL, O_NONBLOCK), 0);
  const std::string piece(1 << 20, 'x');  // far more than a pipe holds
  std::string received;
  std::thread reader([&] {
    char buffer[65536];
    while (received.size() < piece.size()) {
      const ssize_t n = ::read(pipe.ReadEnd(), buffer, sizeof buffer);
      if (n <= 0) break;
      received.append(buffer, static_cast<std::size_t>(n));
    }
  });
  cli::DescriptorOutput out(pipe.WriteEnd());
  EXPECT_TRUE(out.Write(piece));
  pipe.CloseWriteEnd();  // the reader ends also when the write gave up early
  reader.join();
  EXPECT_EQ(out.Error(), 0);
  EXPECT_EQ(received, piece);
}

TEST(DescriptorOutput, KeepsTheReasonOfTheFirstFailureAndWritesNothingAfterIt) {
  Pipe pipe;
  pipe.CloseReadEnd();
  // Without this the write would end the test by SIGPIPE.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  cli::DescriptorOutput out(pipe.WriteEnd());
  EXPECT_FALSE(out.Write("row\n"));
  EXPECT_EQ(out.Error(), EPIPE);
  EXPECT_FALSE(out.Write("another row\n"));
  EXPECT_EQ(out.Error(), EPIPE);
  ::sigaction(SIGPIPE, &previous, nullptr);
}

TEST(DescriptorOutput, ADescriptorThatIsNotOpenFailsBeforeAnyWrite) {
  const int closed = ::dup(STDERR_FILENO);
  ASSERT_GE(closed, 0);
  ::close(closed);
  cli::DescriptorOutput out(closed);
  EXPECT_EQ(out.Error(), EBADF);
  EXPECT_TRUE(out.Failed());
}

TEST(DescriptorOutput, AFullDeviceFailsWithNoSpaceLeft) {
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  cli::DescriptorOutput out(full);
  EXPECT_FALSE(out.Write("row\n"));
  EXPECT_EQ(out.Error(), ENOSPC);
  ::close(full);
}

}  // namespace
}  // namespace quorvel
