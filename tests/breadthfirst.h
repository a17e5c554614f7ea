// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "puzzle/gamesettings.h"

// An oracle for the fewest moves: every position of a few disks, searched
// breadth-first, with nothing of the solver's reasoning in it.
namespace BreadthFirst {

// Every position of `disks` disks as a number in base 3: digit d-1 is the
// peg (0..2) of disk d.
inline int Power3(int n) { return n == 0 ? 1 : 3 * Power3(n - 1); }

inline std::array<int, MaxNumberOfDisks + 1> PegsOf(int state, int disks)
{
    std::array<int, MaxNumberOfDisks + 1> pegs{};
    for (int d = 1; d <= disks; ++d, state /= 3)
        pegs[d] = state % 3 + 1;
    return pegs;
}

inline int StateOf(const std::array<int, MaxNumberOfDisks + 1> &pegs, int disks)
{
    int state = 0;
    for (int d = disks; d >= 1; --d)
        state = state * 3 + pegs[d] - 1;
    return state;
}

// The fewest moves from every position to the tower on `target`, by a
// breadth-first search from that tower (every move can be undone).
inline std::vector<int> Distances(int disks, int target)
{
    std::vector<int> distance(std::size_t(Power3(disks)), -1);
    std::array<int, MaxNumberOfDisks + 1> goal{};
    for (int d = 1; d <= disks; ++d)
        goal[d] = target;
    std::vector<int> queue{StateOf(goal, disks)};
    distance[std::size_t(queue[0])] = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto pegs = PegsOf(queue[next], disks);
        std::array<int, 4> top{0, 0, 0, 0};
        for (int d = disks; d >= 1; --d)
            top[std::size_t(pegs[d])] = d;
        for (int from = 1; from <= 3; ++from)
            for (int to = 1; to <= 3; ++to) {
                const int disk = top[std::size_t(from)];
                if (from == to || disk == 0 || (top[std::size_t(to)] != 0 && top[std::size_t(to)] < disk))
                    continue;
                auto moved = pegs;
                moved[disk] = to;
                const int state = StateOf(moved, disks);
                if (distance[std::size_t(state)] < 0) {
                    distance[std::size_t(state)] = distance[std::size_t(queue[next])] + 1;
                    queue.push_back(state);
                }
            }
    }
    return distance;
}

} // namespace BreadthFirst
