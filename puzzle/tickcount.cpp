/*
 * Reads the steady clock as wrapping 32-bit milliseconds, shifted by one shared offset that tests
 * set.
 */
#include "tickcount.h"

#include <chrono>

namespace TickCount {

namespace {

std::uint32_t Offset = 0;

std::uint32_t Raw()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

std::uint32_t Now() { return Raw() + Offset; }

// Unsigned wrap keeps this right when `value` is below Raw().
void SetForTesting(std::uint32_t value) { Offset = value - Raw(); }

} // namespace TickCount
