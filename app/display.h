// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Whether the toolkit will find a display to open windows on, judged from
// the environment before it is started (it aborts when it finds none).
namespace DisplayCheck {

// What is missing, as a line for stderr, or nothing when a display is named
// or the platform needs none.
std::optional<std::string> Missing();

} // namespace DisplayCheck
