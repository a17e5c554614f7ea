// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class TBoard;
class TPuzzle;

// The board's marks with what they mark: the disk picked by a press on the
// board itself, marked while it stays picked, and the next move the player
// asked to see, marked until a disk moves or the play changes.
class TPlayMarks {
public:
    explicit TPlayMarks(TBoard &board) : Board(board) {}

    // A pick is being made, on the board itself or not. A pick by the peg
    // buttons or keys is not marked: those players see what they always saw.
    void Picking(bool onBoard) { PickedOnBoard = onBoard; }
    // The next move, disk `disk` onto peg `peg`, marked.
    void Hint(int disk, int peg);
    void ClearHint() { HintDisk = 0; }
    // The marks shown as they stand now. The picked disk is the top of the
    // picked peg in the position foreseen (`foreseenTop`), asked only while a pick
    // made on the board stays picked.
    void Update(const TPuzzle &puzzle, const std::function<int(int peg)> &foreseenTop);

private:
    TBoard &Board;
    bool PickedOnBoard = false;
    // Nought when none.
    int HintDisk = 0;
    int HintPeg = 0;
};
