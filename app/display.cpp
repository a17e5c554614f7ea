// SPDX-License-Identifier: GPL-3.0-or-later
#include "display.h"

#include <cstdlib>
#include <string_view>

#include <wayland-client-core.h>

#include "puzzle/translation.h"
#include <xcb/xcb.h>

namespace DisplayCheck {

namespace {

const char *Value(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value ? value : nullptr;
}

bool XServerAnswers(const char *display)
{
    xcb_connection_t *connection = xcb_connect(display, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool CompositorAnswers()
{
    // A socket handed down by the compositor can be taken only once: it is
    // left to the toolkit.
    if (Value("WAYLAND_SOCKET"))
        return true;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}

} // namespace

std::optional<std::string> Missing()
{
    // QT_QPA_PLATFORM chooses the platform; by default it is X11 or Wayland,
    // whichever the session names, and the toolkit takes the first of them
    // that answers.
    const char *chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string_view platform = chosen ? chosen : "";
    const bool x11 = platform.empty() || platform.substr(0, 3) == "xcb";
    const bool wayland = platform.empty() || platform.substr(0, 7) == "wayland";
    if (!x11 && !wayland)
        return std::nullopt; // offscreen, vnc, linuxfb and the like need no display

    using Translation::Arg;
    using Translation::Translate;
    std::string unanswered;
    const char *waylandDisplay = wayland ? Value("WAYLAND_DISPLAY") : nullptr;
    if (waylandDisplay) {
        if (CompositorAnswers())
            return std::nullopt;
        unanswered = Arg(Translate("DisplayCheck", "no Wayland compositor answers at WAYLAND_DISPLAY=%1"), {waylandDisplay});
    }
    const char *xDisplay = x11 ? Value("DISPLAY") : nullptr;
    if (xDisplay) {
        if (XServerAnswers(xDisplay))
            return std::nullopt;
        const std::string x = Arg(Translate("DisplayCheck", "no X server answers at DISPLAY=%1"), {xDisplay});
        //: Joins the two reasons: no Wayland compositor answers (%1), and no X server answers (%2).
        unanswered = unanswered.empty() ? x : Arg(Translate("DisplayCheck", "%1, and %2"), {unanswered, x});
    }
    //: Printed to the terminal when the game cannot open its window; %1 says why.
    const std::string noDisplay = Translate("DisplayCheck", "no display to open the window on: %1");
    if (!unanswered.empty())
        return Arg(noDisplay, {unanswered});
    if (x11 && wayland)
        return Arg(noDisplay, {Translate("DisplayCheck", "neither DISPLAY nor WAYLAND_DISPLAY is set")});
    return x11 ? Translate("DisplayCheck", "no X display to open the window on: DISPLAY is not set")
               : Translate("DisplayCheck", "no Wayland display to open the window on: WAYLAND_DISPLAY is not set");
}

} // namespace DisplayCheck
