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
            //: A range of disk sizes, largest first, as in "disks 9 to 3".
            runs.push_back(Arg(Translate("BoardDescription", "%1 to %2"), {disks[i], disks[j]}));
        } else {
            for (std::size_t k = i; k <= j; ++k)
                runs.push_back(std::to_string(disks[k]));
        }
        i = j + 1;
    }
    std::string text = runs.front();
    for (std::size_t i = 1; i < runs.size(); ++i) {
        //: Joins the last item of a list of disk sizes or ranges, as in "6, 4 and 2";
        //: %1 is everything before it.
        const std::string lastJoin = Translate("BoardDescription", "%1 and %2");
        //: Joins an item of a list of disk sizes or ranges that is not the last, as in
        //: "9 to 7, 5"; %1 is everything before it.
        const std::string join = Translate("BoardDescription", "%1, %2");
        text = Arg(i + 1 == runs.size() ? lastJoin : join, {text, runs[i]});
    }
    return text;
}

// A plural message for a count of one, untranslated, is English, whose
// two forms need no table: the plural text gives way to the singular.
std::string EnglishSingular(const std::string &text, int count, const char *plural, const char *singular)
{
    return count == 1 && text == plural ? std::string(singular) : text;
}

// "%1: disks %2." in the plural form for `count` disks.
std::string DisksOnPeg(int count)
{
    //: What stands on one peg. %1 is the peg, as in "Peg 1, start"; %2 lists the sizes of the
    //: disks on it, bottom to top, as in "9 to 7, 5 and 3"; the count of disks picks the form.
    return EnglishSingular(Translate("BoardDescription", "%1: disks %2.", nullptr, count), count, "%1: disks %2.",
                           "%1: disk %2.");
}

} // namespace

std::string DescribeBoard(const TPuzzle &puzzle)
{
    std::string text;
    for (int peg = 1; peg <= PegCount; ++peg) {
        // Bottom to top, as the levels go.
        std::vector<std::pair<int, int>> stack;
        for (int i = 1; i <= MaxNumberOfDisks; ++i)
            if (puzzle.Disks()[i].Peg == peg)
                stack.emplace_back(puzzle.Disks()[i].Level, i);
        std::sort(stack.begin(), stack.end());
        std::vector<int> disks;
        for (const auto &[level, disk] : stack)
            disks.push_back(disk);

        //: The name of a peg in the spoken board: the starting peg, the ending peg, or neither.
        const std::string name = Arg(peg == puzzle.Settings.StartPeg ? Translate("BoardDescription", "Peg %1, start")
                                     : peg == puzzle.Settings.EndPeg ? Translate("BoardDescription", "Peg %1, end")
                                                            : Translate("BoardDescription", "Peg %1"),
                                     {peg});
        if (peg > 1)
            text += ' ';
        if (disks.empty())
            text += Arg(Translate("BoardDescription", "%1: empty."), {name});
        else
            text += Arg(DisksOnPeg(int(disks.size())), {name, ListOfDisks(disks)});
    }
    return text;
}

std::string DescribeDisk(const TPuzzle &puzzle, int disk)
{
    const TDiskType &record = puzzle.Disks()[disk];
    if (record.Peg == 0)
        //: Where a disk is that the game does not use with fewer disks: it is on no peg.
        //: Not the sports term.
        return Translate("BoardDescription", "out of play");
    //: Where a disk is, spoken after its name: on which peg, and how high (level 1 is the bottom).
    return Arg(Translate("BoardDescription", "peg %1, level %2"), {record.Peg, record.Level});
}

std::string DescribeMove(int disk, int from, int to, const std::string &movesCaption)
{
    //: Spoken after every move. %1 is the disk's size, %2 and %3 the pegs; %4 is the move
    //: counter's caption, as in "# moves = 5".
    return Arg(Translate("BoardDescription", "Disk %1 from peg %2 to peg %3. %4."),
               {std::to_string(disk), std::to_string(from), std::to_string(to), movesCaption});
}

std::string DescribeTakeBack(int disk, int from, int to, const std::string &movesCaption)
{
    //: Spoken when the player takes back a move (Take Back the Last Move): %1 is the disk's
    //: size, %2 the peg it leaves, %3 the peg it goes back to; %4 is the move counter's caption,
    //: as in "# moves = 4".
    return Arg(Translate("BoardDescription", "Disk %1 taken back from peg %2 to peg %3. %4."),
               {std::to_string(disk), std::to_string(from), std::to_string(to), movesCaption});
}

std::string DescribeRedo(int disk, int from, int to, const std::string &movesCaption)
{
    //: Spoken when the player makes a move taken back again (Redo): %1 is the disk's size, %2
    //: and %3 the pegs; %4 is the move counter's caption, as in "# moves = 5".
    return Arg(Translate("BoardDescription", "Disk %1 moved again from peg %2 to peg %3. %4."),
               {std::to_string(disk), std::to_string(from), std::to_string(to), movesCaption});
}

std::string DescribeProgress(int disk, int from, int to, int count, int total)
{
    //: Spoken now and then while the computer plays: %1 is the number of the move, %2 the
    //: number of moves the whole game takes, %3 the disk's size, %4 and %5 the pegs.
    return Arg(Translate("BoardDescription", "Move %1 of %2: disk %3 from peg %4 to peg %5."),
               {count, total, disk, from, to});
}

std::string DescribeProgressCount(int count, int total)
{
    //: Spoken now and then while the computer plays, between the moves it tells in full:
    //: %1 is the number of the move, %2 the number of moves the whole game takes.
    return Arg(Translate("BoardDescription", "Move %1 of %2."), {count, total});
}

std::string DescribeGameStart(const std::string &movesCaption, const std::string &fewestCaption)
{
    //: Spoken when a game starts: %1 is the move counter's caption at 0 ("# moves = 0"),
    //: %2 the fewest moves under it ("Fewest: 7").
    return Arg(Translate("BoardDescription", "%1. %2."), {movesCaption, fewestCaption});
}

std::string DescribeScrambledStart(const TPuzzle &puzzle, const std::string &scrambleCaption,
                                   const std::string &movesCaption, const std::string &fewestCaption)
{
    //: Spoken when a game starts from a scrambled tower: %1 is its number ("Scramble 4127"),
    //: %2 the whole board in words, %3 the move counter's caption at 0 ("# moves = 0"), %4 the
    //: fewest moves from there ("Fewest: 25").
    return Arg(Translate("BoardDescription", "%1. %2 %3. %4."),
               {scrambleCaption, DescribeBoard(puzzle), movesCaption, fewestCaption});
}

std::string DescribePutBack(int disk, int peg)
{
    //: Spoken when a disk dragged on the board goes back to its place (let go on its own peg,
    //: outside the pegs, after Escape, or refused): %1 is the disk's size, %2 its peg.
    return Arg(Translate("BoardDescription", "Disk %1 back on peg %2."), {disk, peg});
}

std::string DescribePickCancelled(int peg)
{
    //: Said when the player takes back the first press of a pair (Escape, or a click on the
    //: picked peg): the next press picks a peg again. %1 is the peg that was picked.
    return Arg(Translate("BoardDescription", "Peg %1: pick cancelled."), {peg});
}

std::string DescribeNextMove(int disk, int from, int to)
{
    //: Spoken when the player asks for the next best move: %1 is the disk's size, %2 and %3
    //: the pegs.
    return Arg(Translate("BoardDescription", "Next: disk %1 from peg %2 to peg %3."), {disk, from, to});
}

std::string DescribeCount(int count)
{
    //: The move counter's name for a screen reader, in place of its caption.
    return EnglishSingular(Translate("BoardDescription", "%n moves", nullptr, count), count, "1 moves", "1 move");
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
    if (!puzzle.AwaitingSource() && TPuzzle::IsValidPeg(puzzle.SourcePeg())) {
        const int disk = puzzle.GetTopDiskOnSpindle(puzzle.SourcePeg());
        if (disk != 0)
            text += ' '
                    + Arg(Translate("BoardDescription", "Disk %1 on peg %2 is picked."), {disk, puzzle.SourcePeg()});
    }
    return text;
}

std::string DescribeRestack(const TPuzzle &puzzle)
{
    return Translate("BoardDescription", "Tower restacked.") + ' ' + DescribeBoard(puzzle);
}
