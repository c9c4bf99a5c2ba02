// A file written whole or not at all, on every system: on failure the
// system's error (as its errno, whatever the system called it) and nothing
// left behind. What each system keeps of a file (permissions, links,
// devices) is in posix/ and windows/ beside this.

#include <gtest/gtest.h>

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

}  // namespace
