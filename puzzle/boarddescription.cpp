// SPDX-License-Identifier: GPL-3.0-or-later
#include "boarddescription.h"

#include <algorithm>
#include <vector>

#include "translation.h"

using Translation::Arg;
using Translation::Translate;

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
            runs.push_back(Arg(Translate("BoardDescription", "%1 to %2"), {disks[i], disks[j]}));
        } else {
            for (std::size_t k = i; k <= j; ++k)
                runs.push_back(std::to_string(disks[k]));
        }
        i = j + 1;
    }
    std::string text = runs.front();
    for (std::size_t i = 1; i < runs.size(); ++i)
        text = Arg(i + 1 == runs.size() ? Translate("BoardDescription", "%1 and %2")
                                        : Translate("BoardDescription", "%1, %2"),
                   {text, runs[i]});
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

        const std::string name = Arg(peg == puzzle.Settings.StartPeg ? Translate("BoardDescription", "Peg %1, start")
                                     : peg == puzzle.Settings.EndPeg ? Translate("BoardDescription", "Peg %1, end")
                                                            : Translate("BoardDescription", "Peg %1"),
                                     {peg});
        if (peg > 1)
            text += ' ';
        if (disks.empty())
            text += Arg(Translate("BoardDescription", "%1: empty."), {name});
        else
            text += Arg(disks.size() == 1 ? Translate("BoardDescription", "%1: disk %2.")
                                          : Translate("BoardDescription", "%1: disks %2."),
                        {name, ListOfDisks(disks)});
    }
    return text;
}

std::string DescribeDisk(const TPuzzle &puzzle, int disk)
{
    const TDiskType &record = puzzle.Disks[disk];
    if (record.Peg == 0)
        return Translate("BoardDescription", "out of play");
    return Arg(Translate("BoardDescription", "peg %1, level %2"), {record.Peg, record.Level});
}

std::string DescribeMove(int disk, int from, int to, const std::string &movesCaption)
{
    return Arg(Translate("BoardDescription", "Disk %1 from peg %2 to peg %3. %4."),
               {std::to_string(disk), std::to_string(from), std::to_string(to), movesCaption});
}

std::string DescribeProgress(int disk, int from, int to, int count, int total)
{
    return Arg(Translate("BoardDescription", "Move %1 of %2: disk %3 from peg %4 to peg %5."),
               {count, total, disk, from, to});
}

std::string DescribeCount(int count)
{
    // English has no plural forms to look up without a translation; every
    // language gives both messages all of its forms.
    //: The move counter's name for a screen reader, in place of its caption.
    return count == 1 ? Translate("BoardDescription", "%n move", nullptr, count)
                      : Translate("BoardDescription", "%n moves", nullptr, count);
}

std::string DescribePick(const TPuzzle &puzzle, int peg)
{
    const int disk = puzzle.GetTopDiskOnSpindle(peg);
    if (disk == 0)
        return Arg(Translate("BoardDescription", "Peg %1 is empty."), {peg});
    return Arg(Translate("BoardDescription", "Peg %1: disk %2 picked."), {peg, disk});
}

std::string DescribeBoardOnRequest(const TPuzzle &puzzle)
{
    std::string text = DescribeBoard(puzzle);
    if (!puzzle.AwaitingSource && TPuzzle::IsValidPeg(puzzle.SourcePeg)) {
        const int disk = puzzle.GetTopDiskOnSpindle(puzzle.SourcePeg);
        if (disk != 0)
            text += ' '
                    + Arg(Translate("BoardDescription", "Disk %1 on peg %2 is picked."), {disk, puzzle.SourcePeg});
    }
    return text;
}

std::string DescribeRestack(const TPuzzle &puzzle)
{
    return Translate("BoardDescription", "Tower restacked.") + ' ' + DescribeBoard(puzzle);
}
