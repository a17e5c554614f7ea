// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/puzzle.h"

// Which of the play buttons are shown in each play state. The peg buttons
// are always shown.
struct TPlayControls {
    bool AutomaticPlayShown = true;
    bool StopAutoPlayShown = false;
    bool ManualPlayShown = true;
    bool StopManualPlayShown = false;
    bool MovesShown = false;
    // A won game's verdict, under its count.
    bool VerdictShown = false;
    // The clock of a manual game, and of a won one with its verdict.
    bool ClockShown = false;

    bool operator==(const TPlayControls &) const = default;

    static TPlayControls For(TPlayState state)
    {
        const bool idle = state == TPlayState::Idle;
        return {idle, state == TPlayState::AutomaticPlay, idle, state == TPlayState::ManualPlay,
                state == TPlayState::AutomaticPlay || state == TPlayState::ManualPlay, false,
                state == TPlayState::ManualPlay};
    }
};
