// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortestsolution.h"

int ThirdPeg(int a, int b) { return 6 - a - b; }

namespace {

// Disks 1..n to `target`, each moved in `pegs` as it goes.
void Solve(std::array<int, MaxNumberOfDisks + 1> &pegs, int n, int target, std::vector<TSolutionMove> &moves)
{
    // The largest disk that is not on the target yet; those below it in
    // size that stand on the target already stay, for now.
    while (n >= 1 && pegs[n] == target)
        --n;
    if (n == 0)
        return;
    const int from = pegs[n];
    Solve(pegs, n - 1, ThirdPeg(from, target), moves);
    moves.push_back({n, from, target});
    pegs[n] = target;
    Solve(pegs, n - 1, target, moves);
}

} // namespace

std::vector<TSolutionMove> ShortestSolution(std::array<int, MaxNumberOfDisks + 1> pegs, int disks, int target)
{
    std::vector<TSolutionMove> moves;
    Solve(pegs, disks, target, moves);
    return moves;
}
