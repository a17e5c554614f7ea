// SPDX-License-Identifier: GPL-3.0-or-later
#include "display.h"

#include <cstdlib>
#include <string_view>

namespace DisplayCheck {

namespace {

bool Set(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}

} // namespace

std::optional<std::string> Missing()
{
    // QT_QPA_PLATFORM chooses the platform; by default it is X11 or Wayland,
    // whichever the session names.
    const char *chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string_view platform = chosen ? chosen : "";
    const bool x11 = platform.empty() || platform.substr(0, 3) == "xcb";
    const bool wayland = platform.empty() || platform.substr(0, 7) == "wayland";
    if (!x11 && !wayland)
        return std::nullopt; // offscreen, vnc, linuxfb and the like need no display
    if ((x11 && Set("DISPLAY")) || (wayland && Set("WAYLAND_DISPLAY")))
        return std::nullopt;
    if (x11 && wayland)
        return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return x11 ? "no X display to open the window on: DISPLAY is not set"
               : "no Wayland display to open the window on: WAYLAND_DISPLAY is not set";
}

} // namespace DisplayCheck
