// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "movehistory.h"
#include "puzzle.h"

// What became of a move the rules asked the board for.
enum class TMoveOutcome {
    Landed,    // the disk rests on its new peg and is recorded there
    NoDisk,    // the source peg was empty: nothing moved
    Abandoned, // the tower was restacked under it: the disk is back in the tower
    Closing,   // the window closed under it
};

// How a move ended, with the disk that landed; no disk for the others.
struct TMoveResult {
    TMoveOutcome Outcome = TMoveOutcome::NoDisk;
    int Disk = 0;
    bool Landed() const { return Outcome == TMoveOutcome::Landed; }
};

// A move the rules ask the board for: the top disk of `From` to `To`, made
// by `By` (TMover).
struct TMoveOrder {
    int From = 0;
    int To = 0;
    TMover By = TMover::Player;
};

// A landed move as the rules counted it.
struct TCountedMove {
    int Disk = 0;
    int From = 0;
    int To = 0;
    // The move count after it.
    int Count = 0;
    // A play was on when the move began.
    bool InPlay = false;
    // The solver made it, not the player.
    bool BySolver = false;
    // A play is on now: the counter shows the new count. False for a disk
    // that lands after a stop, and outside a play.
    bool CaptionShown = false;
    // The solver's session ended while the disk was in the air (a stop),
    // or its finish of a manual game reached the ending peg: its last move.
    bool LastOfPlay = false;
    // The count the solver's moves end at if they run to their end.
    int Total = 0;
    // Who moved it: a move of the game (the player's, the computer's), or
    // one taken back (From and To as it went back) or made again.
    TMover By = TMover::Player;
};

// The two pegs of a pair of presses; nought for none.
struct TMovePair {
    int From = 0;
    int To = 0;
};

// What the play rules need from the board that shows them. The window's
// board presenter implements it with widgets, an animation and a screen
// reader's announcements; tests implement it to record the moves and
// messages.
class TGameHost {
public:
    virtual ~TGameHost() = default;

    // Run whatever the user did meanwhile; commands may run nested in here.
    virtual void ProcessPendingEvents() = 0;
    // Carry the top disk of `move.From` to `move.To` and record it; no
    // legality check. The disk leaves as the move is asked for, nothing
    // running between: the move is the one the rules decided. Says what
    // became of it: only a landed move counts.
    virtual TMoveResult MoveADisk(const TMoveOrder &move) = 0;
    // The tower back on the starting peg, selection cleared, controls idle.
    virtual void ReInitialize() = 0;
    // The puzzle's play state changed: show and hide the play buttons to match.
    virtual void PlayControlsChanged() = 0;
    // A play started: the counter shows `caption`, the count at 0.
    virtual void PlayStarted(const std::string &caption) = 0;
    // A landed move was counted; `caption` is the counter's new caption.
    virtual void MoveCounted(const TCountedMove &move, const std::string &caption) = 0;
    // Runs `then` in its turn: after whatever still waits from before it,
    // and with `untilLanded` once no disk is in the air (a move that has to
    // wait for a flight to end, TPuzzle::MustWaitForLanding). What waits
    // runs in the order it was asked for; a restack meanwhile drops it. A
    // board with nothing in the air runs it at once. `pair` is the move of a
    // pair of presses that `then` makes, if it is one, so that what is shown
    // meanwhile can foresee it.
    virtual void InTurn(bool untilLanded, std::function<void()> then, TMovePair pair = {})
    {
        (void)untilLanded;
        (void)pair;
        then();
    }
    // A won game's verdict on its count: shown until the next play starts,
    // and heard.
    virtual void ShowVerdict(const std::string &text) = 0;
    // The time the game just won took, in whole seconds; -1 where games are
    // not timed.
    virtual int PlayedSeconds() const { return -1; }
    // Modal boxes with a single OK button.
    virtual void ShowInformation(const std::string &text) = 0;
    virtual void ShowError(const std::string &text) = 0;
};
