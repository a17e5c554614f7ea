// SPDX-License-Identifier: GPL-3.0-or-later
#include "tickcount.h"

#include <chrono>

namespace TickCount {

// Keeps the low 32 bits of a steady clock's milliseconds, so clock adjustments don't disturb
// intervals.
std::uint32_t Now()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace TickCount
