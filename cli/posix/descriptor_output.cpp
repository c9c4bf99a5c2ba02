#include "cli/output.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>

namespace quorvel::cli {

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
  if (::fcntl(descriptor_, F_GETFD) == -1) error_ = errno;
}

bool DescriptorOutput::Write(std::string_view text) {
  while (error_ == 0 && !text.empty()) {
    const ssize_t written = ::write(descriptor_, text.data(), text.size());
    if (written > 0) {
      text.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0) {
      error_ = EIO;  // a write that takes nothing and names no reason
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A descriptor its owner left non-blocking: wait until it takes more.
      pollfd writable{descriptor_, POLLOUT, 0};
      if (::poll(&writable, 1, -1) < 0 && errno != EINTR) error_ = errno;
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  return error_ == 0;
}

}  // namespace quorvel::cli
