// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TBoard;
class TPuzzle;
struct TBoardGeometry;

// Where the board's controls stand. Everything follows from the window's
// outer width (through the geometry) and from the puzzle: the spindles are
// as tall as the tower, the labels stand under the starting and ending pegs,
// and each disk in play lies where its record says.
namespace BoardLayout {

// The spindles, the base, the labels, the peg buttons and the counter.
void PlaceControls(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle, int outerWidth);
// The START and END labels under their pegs.
void PlaceLabels(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle);
// Every disk at its recorded place and width; disks out of play hidden.
void PlaceDisks(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle);

} // namespace BoardLayout
