// The window started where no desktop session is (over SSH, from a broken
// session, or with a Wayland variable left behind by a session that has
// ended): one line says that the window needs one and that the command line
// works without, and the program ends with 1 instead of Qt's abort.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QTemporaryDir>

#include <cstring>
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

// Starts the window without DISPLAY, WAYLAND_DISPLAY, WAYLAND_SOCKET,
// XDG_SESSION_TYPE and QT_QPA_PLATFORM, then with the assignments, and
// expects the one line and exit code 1.
void ExpectRefusedInOneLine(const std::vector<std::string>& environment) {
  std::vector<std::string> arguments{"-u", "DISPLAY",        "-u", "WAYLAND_DISPLAY",
                                     "-u", "WAYLAND_SOCKET", "-u", "XDG_SESSION_TYPE",
                                     "-u", "QT_QPA_PLATFORM"};
  arguments.insert(arguments.end(), environment.begin(), environment.end());
  arguments.push_back(QUORVEL_WINDOW_PATH);
  const auto run = quorvel::testing_support::RunProcess("/usr/bin/env", arguments);
  EXPECT_EQ(run.ExitCode, 1) << run.Stderr;
  EXPECT_EQ(run.Stdout, "");
  ASSERT_FALSE(run.Stderr.empty());
  EXPECT_EQ(run.Stderr.find('\n'), run.Stderr.size() - 1) << run.Stderr;
  // In Czech, as every text of the window.
  EXPECT_NE(run.Stderr.find("okno potřebuje grafické prostředí"), std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find("quorvel-magic-cli"), std::string::npos) << run.Stderr;
}

TEST_P(WithoutADisplay, SaysSoInOneLineAndEndsWithOne) {
  ExpectRefusedInOneLine(GetParam().environment);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, WithoutADisplay,
    testing::Values(SessionRow{"NoDisplayNamed", {}},
                    SessionRow{"AnXServerThatIsNotThere", {"DISPLAY=:4711"}},
                    SessionRow{"X11AskedForWithoutADisplay", {"QT_QPA_PLATFORM=xcb"}},
                    SessionRow{"WaylandAskedForWithoutADisplay", {"QT_QPA_PLATFORM=wayland"}},
                    SessionRow{"AStaleWaylandDisplay", {"WAYLAND_DISPLAY=wayland-9"}},
                    SessionRow{"WaylandAskedForWithAStaleDisplay",
                               {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-9"}},
                    SessionRow{"AWaylandSessionWithAStaleDisplay",
                               {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-9"}}),
    testing_support::NamedAfterRow());

// The socket of a compositor that has ended: still there, nobody listening.
TEST(WithAStaleWaylandSocket, SaysSoInOneLineAndEndsWithOne) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const std::string socketPath = runtime.filePath(QStringLiteral("wayland-9")).toStdString();
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(socket);  // bound and never listened on: a connection is refused

  ExpectRefusedInOneLine({"XDG_RUNTIME_DIR=" + runtime.path().toStdString(),
                          "WAYLAND_DISPLAY=wayland-9", "XDG_SESSION_TYPE=wayland"});
}

}  // namespace
