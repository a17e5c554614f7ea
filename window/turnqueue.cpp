// SPDX-License-Identifier: GPL-3.0-or-later
#include "turnqueue.h"

#include "commandrunner.h"

bool TTurnQueue::MustWait(bool untilLanded) const
{
    return !Waiting.empty() || (untilLanded && Puzzle.AnyInTheAir());
}

void TTurnQueue::InTurn(bool untilLanded, std::function<void()> then, TMovePair pair)
{
    if (!MustWait(untilLanded))
        return then();
    Waiting.push_back({std::move(then), pair});
}

TPuzzle TTurnQueue::Foreseen() const
{
    TPuzzle foreseen = Puzzle;
    for (const TWaiting &waiting : Waiting)
        if (waiting.Pair.From != 0 && foreseen.CheckLegalMove(waiting.Pair.From, waiting.Pair.To))
            foreseen.LandTopDisk(waiting.Pair.From, waiting.Pair.To);
    return foreseen;
}

void TTurnQueue::RunWaiting()
{
    while (!Waiting.empty() && !Puzzle.AnyInTheAir() && !Runner.IsClosing()) {
        const std::function<void()> next = std::move(Waiting.front().Then);
        Waiting.pop_front();
        next();
    }
}
