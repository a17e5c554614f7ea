// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// How often the solver's moves are spoken. A voice needs some seconds to
// say one move, and the computer makes them faster than that at short
// delays: every move spoken would put the voice further behind with each
// one, and a flood of them makes a screen reader drop them all. So the
// solver's moves are spoken as progress, a move at a time, never sooner
// than the last utterance could have been said. The player's own moves and
// presses are always spoken; they come at a human pace.
class TSpeechPace {
public:
    // The least time between two progress reports.
    static constexpr std::uint32_t MinimumGap = 2000;
    // About how long a voice takes for a character, at a screen reader's
    // default rate.
    static constexpr std::uint32_t PerCharacter = 80;

    // A new play: its first move is spoken, whatever was said before.
    void Restart() { Spoken = false; }
    // Nothing was said since the play began: its first move is next.
    bool Fresh() const { return !Spoken; }
    // Something of `length` characters was said at `now` (the 32-bit
    // millisecond counter).
    void Said(std::uint32_t now, int length);
    // May the solver's move that landed at `now` be spoken?
    bool MaySpeak(std::uint32_t now) const;

private:
    bool Spoken = false;
    std::uint32_t LastTime = 0;
    std::uint32_t LastLength = 0;
};
