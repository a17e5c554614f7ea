// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Whether the toolkit will find a display to open windows on, judged before
// it is started: it aborts when it finds none, leaving the single-copy
// guard's socket behind and printing advice meant for its own developers.
namespace DisplayCheck {

// What is missing, as a line for stderr in the player's language, or nothing when a display that the
// toolkit would try answers, or the platform needs none. A named display is
// tried with a connection of its own, as the toolkit would connect.
std::optional<std::string> Missing();

} // namespace DisplayCheck
