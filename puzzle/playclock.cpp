// SPDX-License-Identifier: GPL-3.0-or-later
#include "playclock.h"

// Keeps a game's time as a stored total plus the stretch since the last mark. Stopping and hiding
// fold that stretch into the total, and a reset leaves the hidden flag as it was.
void TPlayClock::Reset()
{
    State = TState::NotStarted;
    Counted = 0;
}

void TPlayClock::Start(std::uint32_t now)
{
    if (State != TState::NotStarted)
        return;
    State = TState::Running;
    Counted = 0;
    Since = now;
}

void TPlayClock::Stop(std::uint32_t now)
{
    if (State != TState::Running)
        return;
    Counted = Elapsed(now);
    State = TState::Stopped;
}

void TPlayClock::SetHidden(bool hidden, std::uint32_t now)
{
    if (hidden == Hidden)
        return;
    // Read under the old flag, before it changes: started at 2000 and hidden at 5000, the clock
    // keeps 3000.
    Counted = Elapsed(now);
    Since = now;
    Hidden = hidden;
}

std::uint32_t TPlayClock::Elapsed(std::uint32_t now) const
{
    // Unsigned: right across one wrap of the counter.
    return Counting() ? Counted + (now - Since) : Counted;
}
