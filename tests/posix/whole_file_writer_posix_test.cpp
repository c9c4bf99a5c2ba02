// The whole-file save as POSIX keeps a file: the bytes with the permissions
// the umask leaves for a new file and the old file's for one replaced, a
// symbolic link written through, and a named pipe left alone.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/whole_file_writer.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using WholeFile = quorvel::testing_support::ScratchFolder;

mode_t ModeOf(const std::string& path) {
  struct stat entry {};
  EXPECT_EQ(::stat(path.c_str(), &entry), 0);
  return entry.st_mode & 07777;
}

TEST_F(WholeFile, WritesTheBytesWithTheUsualPermissions) {
  const std::string path = PathOf("plan.csv");
  ASSERT_EQ(platform::WriteFileWhole(path, "acres,power\n10000,369175\n"), 0);
  EXPECT_EQ(Read(path), "acres,power\n10000,369175\n");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(ModeOf(path), 0666 & ~mask);
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.csv"});
}

TEST_F(WholeFile, ReplacesALongerOldFileWholeAndKeepsItsPermissions) {
  const std::string path = PathOf("plan.csv");
  { std::ofstream(path) << std::string(100000, 'x'); }
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(platform::WriteFileWhole(path, "new"), 0);
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.csv"});
}

TEST_F(WholeFile, WritesThroughALinkWhichStaysALink) {
  const std::string target = PathOf("target.csv");
  const std::string link = PathOf("link.csv");
  { std::ofstream(target) << "old"; }
  fs::create_symlink(target, link);
  ASSERT_EQ(platform::WriteFileWhole(link, "new"), 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
}

TEST_F(WholeFile, ADeviceIsNeitherReplacedNorWrittenTo) {
  // Replaced by a file of bytes it would stop working; written to, a pipe
  // waits for a reader for good.
  const std::string pipe = PathOf("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(platform::WriteFileWhole(pipe, "bytes"), EINVAL);
  struct stat entry {};
  ASSERT_EQ(::stat(pipe.c_str(), &entry), 0);
  EXPECT_TRUE(S_ISFIFO(entry.st_mode));
  EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});
}

}  // namespace
