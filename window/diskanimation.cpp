// SPDX-License-Identifier: GPL-3.0-or-later
#include "diskanimation.h"

#include "commandrunner.h"
#include "board.h"

namespace {
constexpr int StepPixels = 5;
} // namespace

TDiskAnimation::TDiskAnimation(TCommandRunner &runner, std::function<void()> onStep)
    : Runner(runner), OnStep(std::move(onStep))
{
}

bool TDiskAnimation::Carry(TBoard &board, int disk, const TDiskPath &path, const int &delay,
                           const std::function<bool()> &interrupted)
{
    // Steps by (dx, dy) while `goOn` holds, at least once: a step, its wait,
    // then the test. Each step reads the disk's position afresh: a nested
    // command may have moved it meanwhile.
    auto x = [&] { return board.DiskRect(disk).x(); };
    auto y = [&] { return board.DiskRect(disk).y(); };
    auto leg = [&](int dx, int dy, auto goOn) {
        do {
            if (!Runner.ProcessPendingEvents() || interrupted())
                return false;
            board.MoveDisk(disk, {x() + dx, y() + dy});
            OnStep();
            if (!Runner.Wait(delay) || interrupted())
                return false;
        } while (goOn());
        return true;
    };

    if (!leg(0, -StepPixels, [&] { return y() >= path.ClearanceTop; }))
        return false;
    const int direction = path.Left() > x() ? 1 : -1;
    if (!leg(direction * StepPixels, 0, [&] { return direction > 0 ? x() < path.Left() : x() > path.Left(); }))
        return false;
    board.MoveDisk(disk, {path.Left(), y()});
    if (!leg(0, StepPixels, [&] { return y() < path.Bottom(); }))
        return false;
    // A new layout on the way down moved the peg: the disk rests on it.
    board.MoveDisk(disk, {path.Left(), path.Bottom()});
    return true;
}
