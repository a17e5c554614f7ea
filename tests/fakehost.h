// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/gamehost.h"
#include "puzzle/puzzle.h"

// A board without a window: moves happen at once in the records, and every
// move and message is written down.
class TFakeHost : public TGameHost {
public:
    explicit TFakeHost(TPuzzle &puzzle) : Puzzle(puzzle) { Puzzle.StackDisks(); }

    void ProcessPendingEvents() override
    {
        if (OnEvents)
            OnEvents();
    }

    TMoveResult MoveADisk(const TMoveOrder &move) override
    {
        const int from = move.From;
        const int to = move.To;
        const int stacking = Puzzle.Stacking();
        if (BeforeMove)
            BeforeMove(from, to);
        // A restack meanwhile puts the disk back in the tower, as on the board.
        if (Puzzle.Stacking() != stacking)
            return {TMoveOutcome::Abandoned};
        // Taken off and landed at once, as the history sees a move leave.
        const int disk = Puzzle.GetTopDiskOnSpindle(from);
        if (disk == 0 || Puzzle.TakeOff(disk, to, move.By) == 0)
            return {TMoveOutcome::NoDisk};
        Puzzle.Touchdown(disk);
        Moves.emplace_back(from, to);
        if (AfterMove)
            AfterMove(from, to);
        return {TMoveOutcome::Landed, disk};
    }

    void ReInitialize() override
    {
        Puzzle.Restack();
        ++ReInitializations;
    }

    void PlayControlsChanged() override { ControlsFor.push_back(Puzzle.State()); }
    void PlayStarted(const std::string &caption) override { Caption = caption; }
    void MoveCounted(const TCountedMove &move, const std::string &caption) override
    {
        Counted.push_back(move);
        if (move.CaptionShown)
            Caption = caption;
    }
    void ShowVerdict(const std::string &text) override { Status.push_back(text); }
    void ShowInformation(const std::string &text) override { Information.push_back(text); }
    void ShowError(const std::string &text) override { Errors.push_back(text); }

    TPuzzle &Puzzle;
    std::vector<std::pair<int, int>> Moves;
    std::vector<std::string> Information;
    std::vector<std::string> Errors;
    std::vector<std::string> Status;
    std::string Caption;
    std::vector<TCountedMove> Counted;
    int ReInitializations = 0;
    // The play state each time the play buttons were brought up to date.
    std::vector<TPlayState> ControlsFor;
    std::function<void()> OnEvents;
    std::function<void(int, int)> BeforeMove;
    std::function<void(int, int)> AfterMove;
};
