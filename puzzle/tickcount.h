#pragma once

#include <cstdint>

// A millisecond counter of 32 bits that wraps, like the system tick count.
namespace TickCount {

std::uint32_t Now();

// Milliseconds from `start` to `now`, correct across one wrap of the counter.
inline std::uint32_t Elapsed(std::uint32_t start, std::uint32_t now) { return now - start; }

// Moves the counter so that it reads `value` now; lets tests start a wait
// just before the counter wraps.
void SetForTesting(std::uint32_t value);

} // namespace TickCount
