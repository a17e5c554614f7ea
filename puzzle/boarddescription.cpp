// SPDX-License-Identifier: GPL-3.0-or-later
#include "boarddescription.h"

#include <algorithm>
#include <vector>

namespace {

// "9 to 7, 4, 3 and 1": runs of three or more consecutive sizes read as
// ranges, everything else one by one.
std::string ListOfDisks(const std::vector<int> &disks)
{
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < disks.size();) {
        std::size_t j = i;
        while (j + 1 < disks.size() && disks[j + 1] == disks[j] - 1)
            ++j;
        if (j >= i + 2) {
            runs.push_back(std::to_string(disks[i]) + " to " + std::to_string(disks[j]));
        } else {
            for (std::size_t k = i; k <= j; ++k)
                runs.push_back(std::to_string(disks[k]));
        }
        i = j + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i)
        text += (i == 0 ? "" : i + 1 == runs.size() ? " and " : ", ") + runs[i];
    return text;
}

} // namespace

std::string DescribeBoard(const TPuzzle &puzzle)
{
    std::string text;
    for (int peg = 1; peg <= PegCount; ++peg) {
        // Bottom to top, as the levels go.
        std::vector<std::pair<int, int>> stack;
        for (int i = 1; i <= MaxNumberOfDisks; ++i)
            if (puzzle.Disks[i].Peg == peg)
                stack.emplace_back(puzzle.Disks[i].Level, i);
        std::sort(stack.begin(), stack.end());
        std::vector<int> disks;
        for (const auto &[level, disk] : stack)
            disks.push_back(disk);

        text += (peg > 1 ? " Peg " : "Peg ") + std::to_string(peg);
        if (peg == puzzle.StartPeg)
            text += ", start";
        if (peg == puzzle.EndPeg)
            text += ", end";
        text += ": ";
        if (disks.empty())
            text += "empty.";
        else
            text += (disks.size() == 1 ? "disk " : "disks ") + ListOfDisks(disks) + ".";
    }
    return text;
}

std::string DescribeDisk(const TPuzzle &puzzle, int disk)
{
    const TDiskType &record = puzzle.Disks[disk];
    if (record.Peg == 0)
        return "out of play";
    return "peg " + std::to_string(record.Peg) + ", level " + std::to_string(record.Level);
}
