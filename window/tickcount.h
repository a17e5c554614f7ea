// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A millisecond counter of 32 bits that wraps, like the system tick count.
namespace TickCount {

std::uint32_t Now();

// Milliseconds from `start` to `now`, correct across one wrap of the counter.
inline std::uint32_t Elapsed(std::uint32_t start, std::uint32_t now) { return now - start; }

} // namespace TickCount
