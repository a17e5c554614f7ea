// SPDX-License-Identifier: GPL-3.0-or-later
#include "movehistory.h"

void TMoveHistory::Clear()
{
    Made.clear();
    TakenBack.clear();
    Awaited = TMoveKind::Made;
}

TTakenOff TMoveHistory::TookOff(const THistoryMove &move)
{
    const TMoveKind awaited = Awaited;
    Awaited = TMoveKind::Made;
    if (awaited == TMoveKind::TakenBack && !Made.empty()) {
        const THistoryMove last = Made.back();
        if (move.Disk == last.Disk && move.From == last.To && move.To == last.From) {
            Made.pop_back();
            TakenBack.push_back(last);
            return {TMoveKind::TakenBack, last.ByComputer};
        }
    }
    if (awaited == TMoveKind::Redone && !TakenBack.empty()) {
        const THistoryMove next = TakenBack.back();
        if (move.Disk == next.Disk && move.From == next.From && move.To == next.To) {
            TakenBack.pop_back();
            Made.push_back(next);
            return {TMoveKind::Redone, next.ByComputer};
        }
    }
    Made.push_back(move);
    TakenBack.clear();
    return {TMoveKind::Made, move.ByComputer};
}

std::optional<THistoryMove> TMoveHistory::LastMade() const
{
    if (Made.empty())
        return std::nullopt;
    return Made.back();
}

std::optional<THistoryMove> TMoveHistory::NextRedo() const
{
    if (TakenBack.empty())
        return std::nullopt;
    return TakenBack.back();
}
