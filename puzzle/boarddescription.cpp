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

std::string DescribeMove(int disk, int from, int to, const std::string &movesCaption)
{
    return "Disk " + std::to_string(disk) + " from peg " + std::to_string(from) + " to peg " + std::to_string(to) + ". "
           + movesCaption + ".";
}

std::string DescribePick(const TPuzzle &puzzle, int peg)
{
    const int disk = puzzle.GetTopDiskOnSpindle(peg);
    if (disk == 0)
        return "Peg " + std::to_string(peg) + " is empty.";
    return "Peg " + std::to_string(peg) + ": disk " + std::to_string(disk) + " picked.";
}

std::string DescribeBoardOnRequest(const TPuzzle &puzzle)
{
    std::string text = DescribeBoard(puzzle);
    if (!puzzle.AwaitingSource && TPuzzle::IsValidPeg(puzzle.SourcePeg)) {
        const int disk = puzzle.GetTopDiskOnSpindle(puzzle.SourcePeg);
        if (disk != 0)
            text += " Disk " + std::to_string(disk) + " on peg " + std::to_string(puzzle.SourcePeg) + " is picked.";
    }
    return text;
}

std::string DescribeRestack(const TPuzzle &puzzle) { return "Tower restacked. " + DescribeBoard(puzzle); }
