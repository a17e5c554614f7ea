// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "gamesettings.h"

// A scrambled tower: the disks put on the pegs at random, each peg's disks
// stacked largest at the bottom, from a number a player can pass on. The
// same number, disks and ending peg give the same position on every
// machine: the draw is the program's own, not the library's. It never
// changes, in any release: a number passed on names its tower for good
// (the tests hold a table of towers to the disk).
namespace Scramble {

constexpr int MinNumber = 1;
constexpr int MaxNumber = 9999;

// The peg of each of disks 1..`disks` (index 0 unused, 0 beyond `disks`):
// never all on one peg (a tower, solved or not yet begun), so never solved.
// The draw is made relative to `endPeg`, so that a number poses the same
// puzzle whichever peg ends it.
std::array<int, MaxNumberOfDisks + 1> Pegs(int number, int disks, int endPeg);

} // namespace Scramble
