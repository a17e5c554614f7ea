// SPDX-License-Identifier: GPL-3.0-or-later
#include "playmarks.h"

#include "board.h"
#include "puzzle/puzzle.h"

// Rebuilds the board's marks from the remembered pick and hint on every update.
void TPlayMarks::Hint(int disk, int peg)
{
    HintDisk = disk;
    HintPeg = peg;
}

void TPlayMarks::Update(const TPuzzle &puzzle, const std::function<int(int peg)> &foreseenTop)
{
    TBoardMarks marks;
    if (PickedOnBoard && !puzzle.AwaitingSource())
        marks.PickedDisk = foreseenTop(puzzle.SourcePeg());
    else
        PickedOnBoard = false;
    marks.HintDisk = HintDisk;
    // ClearHint zeroes only the disk, so a peg left over is masked here.
    marks.HintPeg = HintDisk ? HintPeg : 0;
    Board.ShowMarks(marks);
}
