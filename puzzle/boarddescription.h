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
