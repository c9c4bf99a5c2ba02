#include "desktop_session.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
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

bool WaylandDisplayNamed() { return !Environment("WAYLAND_DISPLAY").empty(); }

// One of the platforms asked for (QT_QPA_PLATFORM, a list separated by
// semicolons, each with its options after a colon) can start.
bool AskedPlatformCanStart(std::string_view platforms) {
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    std::string_view platform = platforms.substr(0, end);
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb") {
      if (XServerAnswers()) return true;
    } else if (platform.substr(0, 7) == "wayland") {
      if (WaylandDisplayNamed()) return true;
    } else if (!platform.empty()) {
      return true;  // offscreen, vnc, a framebuffer: no session to look for
    }
    platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
  }
  return false;
}

}  // namespace

bool DesktopSessionReachable() {
  const std::string_view asked = Environment("QT_QPA_PLATFORM");
  return asked.empty() ? XServerAnswers() || WaylandDisplayNamed() : AskedPlatformCanStart(asked);
}

}  // namespace platform
