// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the play rules need from the board that shows them. The main window
// implements it with widgets and animations; tests implement it to record
// the moves and messages.
class TGameHost {
public:
    virtual ~TGameHost() = default;

    // Run whatever the user did meanwhile; commands may run nested in here.
    virtual void ProcessPendingEvents() = 0;
    // Carry the top disk of `from` to `to` and record it; no legality check.
    virtual void MoveADisk(int from, int to) = 0;
    // The tower back on the starting peg, selection cleared, controls idle.
    virtual void ReInitialize() = 0;
    // The puzzle's Controls changed: show and hide the play buttons to match.
    virtual void PlayControlsChanged() = 0;
    virtual void SetMovesCaption(const std::string &caption) = 0;
    // Modal boxes with a single OK button.
    virtual void ShowInformation(const std::string &text) = 0;
    virtual void ShowError(const std::string &text) = 0;
};
