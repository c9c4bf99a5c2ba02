// The window started where no desktop session is (over SSH, from a broken
// session): one line says that the window needs one and that the command
// line works without, and the program ends with 1 instead of Qt's abort.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_names.h"
#include "run_process.h"

namespace {

struct SessionRow {
  const char* name;
  std::vector<std::string> environment;  // set after DISPLAY, WAYLAND_DISPLAY
                                         // and QT_QPA_PLATFORM are unset
};

QUORVEL_PRINT_ROWS_BY_NAME(SessionRow)

class WithoutADisplay : public testing::TestWithParam<SessionRow> {};

TEST_P(WithoutADisplay, SaysSoInOneLineAndEndsWithOne) {
  std::vector<std::string> arguments{"-u", "DISPLAY",        "-u", "WAYLAND_DISPLAY",
                                     "-u", "QT_QPA_PLATFORM"};
  arguments.insert(arguments.end(), GetParam().environment.begin(), GetParam().environment.end());
  arguments.push_back(QUORVEL_WINDOW_PATH);
  const auto run = quorvel::testing_support::RunProcess("/usr/bin/env", arguments);
  EXPECT_EQ(run.ExitCode, 1) << run.Stderr;
  EXPECT_EQ(run.Stdout, "");
  ASSERT_FALSE(run.Stderr.empty());
  EXPECT_EQ(run.Stderr.find('\n'), run.Stderr.size() - 1) << run.Stderr;
  EXPECT_NE(run.Stderr.find("desktop session"), std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find("quorvel-magic-cli"), std::string::npos) << run.Stderr;
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, WithoutADisplay,
    testing::Values(SessionRow{"NoDisplayNamed", {}},
                    SessionRow{"AnXServerThatIsNotThere", {"DISPLAY=:4711"}},
                    SessionRow{"X11AskedForWithoutADisplay", {"QT_QPA_PLATFORM=xcb"}},
                    SessionRow{"WaylandAskedForWithoutADisplay", {"QT_QPA_PLATFORM=wayland"}}),
    testing_support::NamedAfterRow());

}  // namespace
