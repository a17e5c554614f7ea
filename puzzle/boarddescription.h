// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "puzzle.h"

// The board in words, for a screen reader: where every disk in play is,
// peg by peg, bottom to top, e.g.
//   "Peg 1, start: disks 9 to 3. Peg 2: disk 2. Peg 3, end: disk 1."
// Three or more consecutive sizes read as a range, fewer one by one.
std::string DescribeBoard(const TPuzzle &puzzle);

// Where one disk is, e.g. "peg 2, level 1", or "out of play".
std::string DescribeDisk(const TPuzzle &puzzle, int disk);

// What a screen reader hears as things happen; each is one utterance.

// A move of a game with the new count, e.g.
//   "Disk 2 from peg 1 to peg 3. # moves = 5."
std::string DescribeMove(int disk, int from, int to, const std::string &movesCaption);

// A move taken back, and a move taken back made again, with the new count:
//   "Disk 2 taken back from peg 3 to peg 1. # moves = 4."
//   "Disk 2 moved again from peg 1 to peg 3. # moves = 5."
std::string DescribeTakeBack(int disk, int from, int to, const std::string &movesCaption);
std::string DescribeRedo(int disk, int from, int to, const std::string &movesCaption);

// A move of the computer's game as progress, e.g.
//   "Move 120 of 511: disk 1 from peg 3 to peg 2."
std::string DescribeProgress(int disk, int from, int to, int count, int total);

// The computer's progress alone, spoken now and then while it plays, e.g.
//   "Move 9 of 31."
std::string DescribeProgressCount(int count, int total);

// A game starts: the counter and the fewest moves, e.g.
//   "# moves = 0. Fewest: 7."
std::string DescribeGameStart(const std::string &movesCaption, const std::string &fewestCaption);

// A game starts from a scrambled tower: its number, the board, the counter
// and the fewest moves, e.g.
//   "Scramble 4127. Peg 1, start: disk 3. Peg 2: disks 2 and 1. Peg 3, end: empty. # moves = 0. Fewest: 5."
std::string DescribeScrambledStart(const TPuzzle &puzzle, const std::string &scrambleCaption,
                                   const std::string &movesCaption, const std::string &fewestCaption);

// A dragged disk goes back to its place: "Disk 2 back on peg 1."
std::string DescribePutBack(int disk, int peg);

// The pick of a first press taken back: "Peg 1: pick cancelled."
std::string DescribePickCancelled(int peg);

// The next best move the player asked for, e.g.
//   "Next: disk 2 from peg 1 to peg 3."
std::string DescribeNextMove(int disk, int from, int to);

// The move counter in words: "1 move", "5 moves".
std::string DescribeCount(int count);

// The first press of a pair: "Peg 1: disk 1 picked." or "Peg 2 is empty."
std::string DescribePick(const TPuzzle &puzzle, int peg);

// The whole board on request: where every disk is and, between the two
// presses of a pair, which disk is picked.
std::string DescribeBoardOnRequest(const TPuzzle &puzzle);

// The tower was put back on the starting peg: says so, with the board.
std::string DescribeRestack(const TPuzzle &puzzle);
