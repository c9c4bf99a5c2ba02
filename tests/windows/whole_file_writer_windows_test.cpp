// The whole-file save as Windows keeps a file: the bytes in a file that
// takes the old one's place whole (MoveFileEx), a name in UTF-8 that the
// ANSI code page has no room for, and a device (NUL) neither replaced nor
// written to.

#include <gtest/gtest.h>
#include <windows.h>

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

TEST_F(WholeFile, WritesTheBytesAndNothingBeside) {
  const std::string path = PathOf("plan.csv");
  ASSERT_EQ(platform::WriteFileWhole(path, "acres,power\n10000,369175\n"), 0);
  EXPECT_EQ(Read(path), "acres,power\n10000,369175\n");  // "\n" as given, no "\r\n"
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.csv"});
}

TEST_F(WholeFile, ReplacesALongerOldFileWhole) {
  const std::string path = PathOf("plan.csv");
  { std::ofstream(path, std::ios::binary) << std::string(100000, 'x'); }
  ASSERT_EQ(platform::WriteFileWhole(path, "new"), 0);
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.csv"});
}

TEST_F(WholeFile, WritesANameOutsideTheCodePage) {
  // The path comes in UTF-8 and reaches Windows in UTF-16, whole.
  const std::u8string folder = folder_.u8string();
  const std::string path = std::string(folder.begin(), folder.end()) + "\\plán-růstu-obr.csv";
  ASSERT_EQ(platform::WriteFileWhole(path, "bytes"), 0);
  EXPECT_TRUE(fs::exists(folder_ / fs::path(u8"plán-růstu-obr.csv")));
  EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(WholeFile, ADeviceIsNeitherReplacedNorWrittenTo) {
  // NUL is a device in every folder; a file of that name would stand for it.
  EXPECT_EQ(platform::WriteFileWhole(PathOf("NUL"), "bytes"), EINVAL);
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
