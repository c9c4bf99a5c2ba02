#include "desktop_session.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QFile>
#include <QLibraryInfo>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// The folders Qt looks in for its platform plugins: the one named for them
// alone, the plugin folders named in the environment, Qt's own, and the
// program's.
std::vector<std::filesystem::path> PlatformPluginFolders() {
  std::vector<std::filesystem::path> folders;
  if (const std::string_view only = Environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !only.empty()) {
    folders.emplace_back(only);
  }
  std::string_view named = Environment("QT_PLUGIN_PATH");
  while (!named.empty()) {
    const std::size_t end = named.find(':');
    if (end != 0) folders.push_back(std::filesystem::path(named.substr(0, end)) / "platforms");
    named = end == std::string_view::npos ? std::string_view() : named.substr(end + 1);
  }
  const QByteArray qt = QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath));
  folders.push_back(std::filesystem::path(qt.toStdString()) / "platforms");
  std::error_code ignored;  // no program path: nothing more to look in
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  if (!program.empty()) folders.push_back(program.parent_path() / "platforms");
  return folders;
}

// A platform plugin whose file name starts so is installed where Qt looks.
bool PlatformPluginInstalled(std::string_view fileStart) {
  for (const std::filesystem::path& folder : PlatformPluginFolders()) {
    std::error_code unreadable;  // a folder that is not there holds no plugin
    for (std::filesystem::directory_iterator entry(folder, unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable)) {
      if (entry->path().filename().string().starts_with(fileStart)) return true;
    }
  }
  return false;
}

// The X server named by DISPLAY answers, authorisation included: what Qt's
// X11 platform needs first.
bool XServerAnswers() {
  if (Environment("DISPLAY").empty()) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

void Quietly(const char*, va_list) {}

void ToStandardError(const char* format, va_list arguments) {
  std::vfprintf(stderr, format, arguments);
}

// The Wayland compositor Qt's Wayland platform would connect to (as named
// by WAYLAND_DISPLAY, wayland-0 when unnamed) answers a round trip. A
// variable left behind by a session that has ended names a socket nobody
// listens on, or none at all.
bool WaylandCompositorAnswers() {
  // A connection handed over by the compositor that started the program:
  // trying it would use it up, and a compositor that hands one over runs.
  if (!Environment("WAYLAND_SOCKET").empty()) return true;
  // What the library says of a failed connection is the program's one line
  // to tell; afterwards it writes to stderr again, as it does by default.
  wl_log_set_handler_client(Quietly);
  wl_display* display = wl_display_connect(nullptr);
  const bool answers = display != nullptr && wl_display_roundtrip(display) >= 0;
  if (display != nullptr) wl_display_disconnect(display);
  wl_log_set_handler_client(ToStandardError);
  return answers;
}

bool PlatformCanStart(std::string_view platform) {
  if (platform == "xcb") return XServerAnswers() && PlatformPluginInstalled("libqxcb");
  if (platform.starts_with("wayland")) {
    return WaylandCompositorAnswers() && PlatformPluginInstalled("libqwayland");
  }
  return !platform.empty();  // offscreen, vnc, a framebuffer: no session to look for
}

// The platforms Qt tries when none is asked for, by Qt's own rule: X11,
// after Wayland in a Wayland session other than GNOME's.
std::string DefaultPlatforms() {
  if (Environment("XDG_SESSION_TYPE") != "wayland") return "xcb";
  const std::string desktops = Lowered(Environment("XDG_CURRENT_DESKTOP")) + ";" +
                               Lowered(Environment("XDG_SESSION_DESKTOP"));
  return desktops.find("gnome") != std::string::npos ? "xcb" : "wayland;xcb";
}

// One of the platforms (a list separated by semicolons, each with its
// options after a colon) can start: Qt tries them in turn.
bool AnyPlatformCanStart(std::string_view platforms) {
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    std::string_view platform = platforms.substr(0, end);
    if (PlatformCanStart(platform.substr(0, platform.find(':')))) return true;
    platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
  }
  return false;
}

}  // namespace

bool DesktopSessionReachable() {
  const std::string_view asked = Environment("QT_QPA_PLATFORM");
  if (asked.empty()) return AnyPlatformCanStart(DefaultPlatforms());
  return AnyPlatformCanStart(asked);
}

}  // namespace platform
