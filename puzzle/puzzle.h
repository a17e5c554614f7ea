// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "disktype.h"

constexpr int MinNumberOfDisks = 3;
constexpr int MaxNumberOfDisks = 9;
constexpr int PegCount = 3;

// Which of the play buttons are shown. The peg buttons are always shown.
struct TPlayControls {
    bool AutomaticPlayShown = true;
    bool StopAutoPlayShown = false;
    bool ManualPlayShown = true;
    bool StopManualPlayShown = false;
    bool MovesShown = false;

    bool operator==(const TPlayControls &) const = default;
};

enum class TPlayState { Idle, AutomaticPlay, ManualPlay };

// The whole state of the game for the life of the program: the nine disk
// records, the settings, the play flags and the board spacings. Nothing in
// here is saved; every run starts from the defaults.
class TPuzzle {
public:
    TPuzzle() { AssignDefaults(); }

    // Game settings.
    int StartPeg = 1;
    int EndPeg = 3;
    int NumberOfDisks = MaxNumberOfDisks;
    int TimeDelay = 10; // milliseconds per 5-pixel animation step

    // Play state.
    bool FirstShow = true;
    bool StopRequested = false;
    bool AwaitingSource = true;
    int SourcePeg = 0;
    int MoveCount = 0;
    std::string IllegalMoveMessage;

    // Set once the main window starts closing: every loop that may still be
    // running underneath (animation, solver) winds down at its next step.
    bool ShuttingDown = false;

    // Board spacings in pixels.
    int PegGap = 10;
    int LevelHeight = 20;
    int PegAreaWidth = 0;
    int DiskWidthStep = 0;

    // Index = size rank, 1 (smallest) to 9 (largest); index 0 is unused.
    std::array<TDiskType, MaxNumberOfDisks + 1> Disks{};

    TPlayControls Controls;

    void AssignDefaults();

    // The tower back on the starting peg: disk 1 on top, the largest disk in
    // play on the base, the disks beyond NumberOfDisks out of play.
    void StackDisks();

    // The top disk of a peg (1..3), or 0 when the peg is empty.
    int GetTopDiskOnSpindle(int peg) const;

    // The level a disk dropped on `peg` comes to rest at: one above the
    // smallest disk recorded there, or 1 on an empty peg.
    int DestinationLevel(int peg) const;

    // Legality of a move by the two tops; a refusal leaves its reason in
    // IllegalMoveMessage.
    bool CheckLegalMove(int from, int to);

    // True when every disk in play stands on the ending peg.
    bool AllDisksOnEndPeg() const;

    void SetPlayState(TPlayState state);
    // Both start buttons hidden.
    bool IsPlayModeActive() const;

    // Layout arithmetic, all in whole pixels.
    void CalculateAreaWidths(int outerWidth);
    int PegCentre(int peg) const;
    int DiskTop(int baseTop, int level) const { return baseTop - level * LevelHeight; }
    int DiskLeft(int peg, int width) const { return PegCentre(peg) - Half(width); }
    static int Half(int x) { return x / 2; }

    static bool IsValidPeg(int peg) { return peg >= 1 && peg <= PegCount; }
};
