// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechpace.h"

#include <algorithm>

#include "tickcount.h"

void TSpeechPace::Said(std::uint32_t now, int length)
{
    Spoken = true;
    LastTime = now;
    LastLength = std::uint32_t(std::max(length, 0));
}

bool TSpeechPace::MaySpeak(std::uint32_t now) const
{
    if (!Spoken)
        return true;
    // Elapsed time modulo 2^32: the counter may wrap in a long game.
    return TickCount::Elapsed(LastTime, now) >= std::max(MinimumGap, LastLength * PerCharacter);
}
