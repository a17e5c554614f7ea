// SPDX-License-Identifier: GPL-3.0-or-later
#include "turnqueue.h"

#include "commandrunner.h"

// Keeps requests in one deque, so that a later one can't overtake an earlier one. InTurn and
// AtRestThen add at the back; RunWaiting takes from the front and stops at the first that may not
// run yet. Foreseen plays the same deque on a copy of the puzzle, leaving the real one as it is.
bool TTurnQueue::MustWait(bool untilLanded) const
{
    return !Waiting.empty() || (untilLanded && Puzzle.AnyInTheAir());
}

void TTurnQueue::InTurn(bool untilLanded, std::function<void()> then, TMovePair pair)
{
    if (!MustWait(untilLanded))
        return then();
    // A pair with From at 0 names no move, so it waits as a Command, which Foreseen passes over.
    Waiting.push_back({std::move(then), pair.From != 0 ? TKind::Pair : TKind::Command, pair});
}

bool TTurnQueue::MustWaitForRest() const { return MustWait(true) || !AtRest(); }

void TTurnQueue::AtRestThen(bool back, std::function<void()> then)
{
    // Queues even when nothing is in the way; the caller asks MustWaitForRest first.
    Waiting.push_back({std::move(then), back ? TKind::TakeBack : TKind::Redo, {}});
}

TPuzzle TTurnQueue::Foreseen() const
{
    TPuzzle foreseen = Puzzle;
    // The disks in the air have landed by then.
    for (int disk = 1; disk <= MaxNumberOfDisks; ++disk)
        foreseen.Touchdown(disk);
    for (const TWaiting &waiting : Waiting) {
        switch (waiting.Kind) {
        case TKind::Pair:
            // Judged on the position the earlier entries lead to; an illegal pair is skipped and
            // the rest still count.
            if (foreseen.CheckLegalMove(waiting.Pair.From, waiting.Pair.To)) {
                // Made as the player's move, written down in the game's history.
                const int disk = foreseen.GetTopDiskOnSpindle(waiting.Pair.From);
                foreseen.TakeOff(disk, waiting.Pair.To);
                foreseen.Touchdown(disk);
            }
            break;
        case TKind::TakeBack:
        case TKind::Redo:
            if (foreseen.PlayersTurn()) {
                const std::optional<THistoryMove> move =
                    waiting.Kind == TKind::TakeBack ? foreseen.TakeBackLast() : foreseen.RedoLast();
                if (move)
                    foreseen.LandTopDisk(move->From, move->To);
            }
            break;
        case TKind::Command: break;
        }
    }
    return foreseen;
}

bool TTurnQueue::MayRun(const TWaiting &next) const
{
    if (Puzzle.AnyInTheAir() || Runner.IsClosing())
        return false;
    return (next.Kind != TKind::TakeBack && next.Kind != TKind::Redo) || AtRest();
}

void TTurnQueue::RunWaiting()
{
    // MayRun is asked again each round, as the entry just run may have put a disk in the air.
    while (!Waiting.empty() && MayRun(Waiting.front())) {
        // Taken out before the call, so the entry may itself queue more or clear the deque.
        const std::function<void()> next = std::move(Waiting.front().Then);
        Waiting.pop_front();
        next();
    }
}
