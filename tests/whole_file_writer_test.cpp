// A file written whole or not at all: the bytes in place, an old file
// replaced whole with its permissions kept, a link written through, and on
// failure the system's error and nothing left behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/whole_file_writer.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a new folder of its own, so Entries() shows exactly what a write left there,
// including any stray temporary file.
class WholeFile : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string,
    // and it holds the real folder name only after the call.
    std::string pattern = (fs::temp_directory_path() / "whole-file-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const char* name) const { return (folder_ / name).string(); }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
  // empty string.
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // stat follows links, so a link reports its target's mode. The mask drops the file type and
  // keeps the permission, set-id and sticky bits.
  static mode_t Mode(const std::string& path) {
    struct stat entry {};
    EXPECT_EQ(::stat(path.c_str(), &entry), 0);
    return entry.st_mode & 07777;
  }

  fs::path folder_;
};

TEST_F(WholeFile, WritesTheBytesWithTheUsualPermissions) {
  const std::string path = PathOf("plan.csv");
  ASSERT_EQ(platform::WriteFileWhole(path, "acres,power\n10000,369175\n"), 0);
  EXPECT_EQ(Read(path), "acres,power\n10000,369175\n");
  // umask can only be read by setting it, so it is set to 0 and put back at once by the next call.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a mask of 022, for example, this expects 0644.
  EXPECT_EQ(Mode(path), 0666 & ~mask);
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.csv"});
}

TEST_F(WholeFile, ReplacesALongerOldFileWholeAndKeepsItsPermissions) {
  const std::string path = PathOf("plan.csv");
  { std::ofstream(path) << std::string(100000, 'x'); }
  // 0640 differs from the 0644 a new file gets under a mask of 022, so finding it afterwards shows
  // the old mode was carried over.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(platform::WriteFileWhole(path, "new"), 0);
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Mode(path), 0640u);
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.csv"});
}

TEST_F(WholeFile, WritesThroughALinkWhichStaysALink) {
  const std::string target = PathOf("target.csv");
  const std::string link = PathOf("link.csv");
  { std::ofstream(target) << "old"; }
  fs::create_symlink(target, link);
  ASSERT_EQ(platform::WriteFileWhole(link, "new"), 0);
  // is_symlink looks at the link itself, while Read follows it to the target.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
}

TEST_F(WholeFile, AMissingFolderIsToldAndNothingIsMade) {
  // The result is an errno value, with 0 for success, and the parent folder is not created.
  EXPECT_EQ(platform::WriteFileWhole(PathOf("missing/plan.csv"), "bytes"), ENOENT);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(WholeFile, AFolderIsNotReplaced) {
  fs::create_directory(folder_ / "plan.csv");
  EXPECT_EQ(platform::WriteFileWhole(PathOf("plan.csv"), "bytes"), EISDIR);
  EXPECT_TRUE(fs::is_directory(folder_ / "plan.csv"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.csv"});
}

TEST_F(WholeFile, AFileInThePlaceOfAFolderIsTold) {
  { std::ofstream(PathOf("file")) << "x"; }
  EXPECT_EQ(platform::WriteFileWhole(PathOf("file/plan.csv"), "bytes"), ENOTDIR);
  EXPECT_EQ(Entries(), std::vector<std::string>{"file"});
}

TEST_F(WholeFile, ADeviceIsNeitherReplacedNorWrittenTo) {
  // Replaced by a file of bytes it would stop working; written to, a pipe
  // waits for a reader for good.
  const std::string pipe = PathOf("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(platform::WriteFileWhole(pipe, "bytes"), EINVAL);
  // stat does not open the pipe, so this check cannot block waiting for the other end.
  struct stat entry {};
  ASSERT_EQ(::stat(pipe.c_str(), &entry), 0);
  EXPECT_TRUE(S_ISFIFO(entry.st_mode));
  EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});
}

}  // namespace
