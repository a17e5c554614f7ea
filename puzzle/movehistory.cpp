// SPDX-License-Identifier: GPL-3.0-or-later
#include "movehistory.h"

#include <algorithm>

// Keeps the game as two stacks with the latest move at the back: TakeBack shifts a move from Made
// to Undone, Redo shifts it back, and a new Record empties Undone.
void TMoveHistory::Clear()
{
    Made.clear();
    Undone.clear();
    TakenBackNow = 0;
}

void TMoveHistory::Record(const THistoryMove &move)
{
    // The mover fills both By and Made, so Made still names them once a replay's By says TakeBack
    // or Redo.
    Made.push_back({move.Disk, move.From, move.To, move.By, move.By});
    // TakenBackNow stays: after two take-backs and a new move, TakenBack() is still 2.
    Undone.clear();
}

std::optional<THistoryMove> TMoveHistory::TakeBack()
{
    if (Made.empty())
        return std::nullopt;
    const THistoryMove last = Made.back();
    Made.pop_back();
    // Stored in its original direction, so Redo can push it unchanged.
    Undone.push_back(last);
    ++TakenBackNow;
    return THistoryMove{last.Disk, last.To, last.From, TMover::TakeBack, last.Made};
}

std::optional<THistoryMove> TMoveHistory::Redo()
{
    if (Undone.empty())
        return std::nullopt;
    const THistoryMove next = Undone.back();
    Undone.pop_back();
    Made.push_back(next);
    // Cannot go below zero, as each move in Undone was counted by TakeBack.
    --TakenBackNow;
    return THistoryMove{next.Disk, next.From, next.To, TMover::Redo, next.Made};
}

int TMoveHistory::ByComputer() const
{
    return int(std::count_if(Made.begin(), Made.end(), [](const THistoryMove &move) { return move.ByComputer(); }));
}
