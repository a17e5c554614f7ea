// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "disktype.h"

constexpr int MinNumberOfDisks = 3;
constexpr int MaxNumberOfDisks = 9;
constexpr int PegCount = 3;

// Where a game stands. Reporting is the moment after the computer's game
// ended, while its report is up: neither a game nor ready for the next one.
enum class TPlayState { Idle, AutomaticPlay, ManualPlay, Reporting };

// The whole state of the game for the life of the program: the nine disk
// records, the settings and the play state. Nothing in here is saved; every
// run starts from the defaults written here.
class TPuzzle {
public:
    // Game settings.
    int StartPeg = 1;
    int EndPeg = 3;
    int NumberOfDisks = MaxNumberOfDisks;
    int TimeDelay = 10; // milliseconds per 5-pixel animation step

    // Play state.
    TPlayState State = TPlayState::Idle;
    // The solver unwinds at its next step. Set whenever the automatic play
    // ends, by its own finish or otherwise, so a solver that was running
    // underneath a nested one never goes on with its old plan.
    bool StopRequested = false;
    // The last automatic play ended before it had finished: stopped, or the
    // tower was restacked under it.
    bool Interrupted = false;
    bool AwaitingSource = true;
    int SourcePeg = 0;
    int MoveCount = 0;
    std::string IllegalMoveMessage;
    // Counts the restacks, so that a move in flight can tell that the tower
    // was rebuilt under it.
    int Restacks = 0;

    // Index = size rank, 1 (smallest) to 9 (largest); index 0 is unused.
    std::array<TDiskType, MaxNumberOfDisks + 1> Disks{};

    // The tower back on the starting peg: disk 1 on top, the largest disk in
    // play on the base, the disks beyond NumberOfDisks out of play.
    void StackDisks();

    // Re-Initialize: the tower restacked, no source picked, the play idle.
    // A game in progress ends as a stop would end it.
    void Restack();

    // The top disk of a peg (1..3), or 0 when the peg is empty.
    int GetTopDiskOnSpindle(int peg) const;

    // The level a disk dropped on `peg` comes to rest at: one above the
    // smallest disk recorded there, or 1 on an empty peg; never above the
    // top level, however nested moves may have scrambled the stack.
    int DestinationLevel(int peg) const;

    // Records disk `disk` as resting on `peg` at `level`. A disk taken out
    // of play while it was in the air (fewer disks were chosen meanwhile)
    // stays out of play.
    void LandDisk(int disk, int peg, int level);
    // A whole move at once: the top disk of `from` lands on `to`. Returns
    // the disk, or 0 when `from` is empty. No legality check.
    int LandTopDisk(int from, int to);

    // Legality of a move by the two tops; a refusal leaves its reason in
    // IllegalMoveMessage.
    bool CheckLegalMove(int from, int to);

    // True when every disk in play stands on the ending peg.
    bool AllDisksOnEndPeg() const;

    // Leaving the automatic play, however, makes its solver unwind.
    void SetPlayState(TPlayState state);
    // A game is being played (automatic or manual).
    bool IsPlayModeActive() const { return State == TPlayState::AutomaticPlay || State == TPlayState::ManualPlay; }
    // A stop: a running automatic play counts as interrupted; play idle.
    void Stop();

    static bool IsValidPeg(int peg) { return peg >= 1 && peg <= PegCount; }
};
