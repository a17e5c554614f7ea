// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class TCommandRunner;
class TBoard;

// The way a disk travels: up until it clears the spindles, across to the
// destination's centre, down to its resting place. The centre is asked for
// at every step across (a new window width moves the pegs), the resting
// place once the disk is above it.
struct TDiskPath {
    int ClearanceTop;
    std::function<int()> Left;
    std::function<int()> Bottom;
};

// Carries a disk along its path in 5-pixel steps, each followed by
// the wait of the time delay. Pending events are processed before every
// step and throughout every wait, so the window stays responsive and other
// commands may run in the middle of a move.
class TDiskAnimation {
public:
    // `onStep` hears of every step, before its wait.
    TDiskAnimation(TCommandRunner &runner, std::function<void()> onStep);

    // True once the disk has arrived. False when it stopped on the way: the
    // window is closing, or `interrupted` said so before or after a step.
    // `delay` is read afresh for every step.
    bool Carry(TBoard &board, int disk, const TDiskPath &path, const int &delay, const std::function<bool()> &interrupted);

private:
    // Moves run nested in one another on this one object, so it keeps
    // nothing of a move's own.
    TCommandRunner &Runner;
    std::function<void()> OnStep;
};
