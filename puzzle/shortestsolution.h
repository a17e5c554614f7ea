// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "gamesettings.h"

// The third peg of two distinct pegs.
int ThirdPeg(int a, int b);

// One move of a solution: the top disk of `From` goes to `To`.
struct TSolutionMove {
    int Disk = 0;
    int From = 0;
    int To = 0;
    bool operator==(const TSolutionMove &) const = default;
};

// The fewest moves that carry disks 1..`disks` to `target` from wherever
// they stand, for any legal position (on every peg a smaller disk above a
// larger one). `pegs[d]` is the peg of disk d (index 0 unused). The largest
// disk not yet on the target decides: the disks above it go to the third
// peg, it moves once, and they follow it as a tower.
std::vector<TSolutionMove> ShortestSolution(std::array<int, MaxNumberOfDisks + 1> pegs, int disks, int target);
