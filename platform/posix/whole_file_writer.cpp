#include "platform/whole_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Where the bytes go: through a symbolic link to the file it names, as an
// editor saves through one, so that the link stays a link.
std::string Destination(const std::string& path) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;  // a link to nothing yet
  return resolved;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a new file gets, or those of the file replaced.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Fills the new file and puts it on the disk; the errno of what failed.
int FillAndClose(int descriptor, std::string_view bytes, mode_t mode) {
  int error = WriteAll(descriptor, bytes);
  if (error == 0 && ::fchmod(descriptor, mode) != 0) error = errno;
  if (error == 0 && ::fsync(descriptor) != 0) error = errno;
  if (::close(descriptor) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

int WriteFileWhole(const std::string& path, std::string_view bytes) {
  const std::string destination = Destination(path);
  struct stat entry {};
  if (::stat(destination.c_str(), &entry) == 0) {
    if (S_ISDIR(entry.st_mode)) return EISDIR;
    // A device or a pipe is no file to replace, and a pipe written to waits
    // for a reader for good.
    if (!S_ISREG(entry.st_mode)) return EINVAL;
  }

  const std::string folder = FolderOf(destination);
  std::string pattern = folder + "/." + NameOf(destination) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) return errno;
  const std::string temporary(name.data());

  int error = FillAndClose(descriptor, bytes, ModeFor(destination));
  if (error == 0 && ::rename(temporary.c_str(), destination.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

}  // namespace platform
