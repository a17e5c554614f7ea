// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle.h"

#include "translation.h"

// Holds where each disk stands, which disks are flying and which play is open. A disk that takes
// off is recorded at its destination at once, and its landing only clears the flying mark, so
// rules that depend on rest must ask about both. Plays and finishes are told apart by a number
// that goes up when one opens or an open one ends; work holding an older number thereby learns
// that it is over.
void TPuzzle::StackDisks()
{
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        if (i <= Settings.NumberOfDisks) {
            DiskRecords[i].Peg = Settings.StartPeg;
            // With 3 disks, disk 1 gets level 3 and disk 3 gets level 1.
            DiskRecords[i].Level = Settings.NumberOfDisks - i + 1;
        } else {
            DiskRecords[i].Peg = 0;
            DiskRecords[i].Level = 0;
        }
    }
}

void TPuzzle::Restack()
{
    EndPlay(TPlayEnd::Restacked);
    StackDisks();
    // A mark left set would make MayTakeOff refuse the disk although it is back in the tower.
    Flying.fill(false);
    Awaiting = true;
    ++Stackings;
    MoveHistory.Clear();
}

int TPuzzle::GetTopDiskOnSpindle(int peg) const
{
    // Smaller disks always lie above larger ones, so the first match is the top.
    for (int i = 1; i <= MaxNumberOfDisks; ++i)
        if (DiskRecords[i].Peg == peg)
            return i;
    return 0;
}

int TPuzzle::DestinationLevel(int peg) const
{
    int level = 1;
    // Runs from the largest disk down without stopping, so the last match, the smallest disk,
    // decides: disk 5 on level 1 and disk 2 on level 2 give 3.
    for (int j = MaxNumberOfDisks; j >= 1; --j)
        if (DiskRecords[j].Peg == peg)
            level = DiskRecords[j].Level + 1;
    return level < MaxNumberOfDisks ? level : MaxNumberOfDisks;
}

void TPuzzle::LandDisk(int disk, int peg, int level)
{
    if (!InPlay(disk))
        return;
    DiskRecords[disk].Peg = peg;
    DiskRecords[disk].Level = level;
}

int TPuzzle::LandTopDisk(int from, int to)
{
    const int disk = GetTopDiskOnSpindle(from);
    if (disk != 0)
        LandDisk(disk, to, DestinationLevel(to));
    return disk;
}

int TPuzzle::TakeOff(int disk, int peg, TMover by)
{
    if (!MayTakeOff(disk))
        return 0;
    // Read before the record is overwritten; the history needs the peg the disk came from.
    const int from = DiskRecords[disk].Peg;
    // Its own record must not count as a disk on the destination.
    DiskRecords[disk].Peg = 0;
    const int level = DestinationLevel(peg);
    DiskRecords[disk] = {peg, level};
    Flying[disk] = true;
    if (PlayState == TPlayState::ManualPlay && (by == TMover::Player || by == TMover::Computer))
        MoveHistory.Record({disk, from, peg, by});
    return level;
}

void TPuzzle::Touchdown(int disk)
{
    // Checks the index only, not InPlay: a disk put out of play in mid-flight must still lose its
    // mark, or AnyInTheAir would stay true.
    if (disk >= 1 && disk <= MaxNumberOfDisks)
        Flying[disk] = false;
}

bool TPuzzle::AnyInTheAir() const
{
    for (bool flying : Flying)
        if (flying)
            return true;
    return false;
}

bool TPuzzle::MustWaitForLanding(int from, int to) const
{
    // An empty source gives disk 0, which is never in the air, so CheckMove gets to refuse it
    // without a wait.
    if (InTheAir(GetTopDiskOnSpindle(from)))
        return true;
    for (int i = 1; i <= MaxNumberOfDisks; ++i)
        if (Flying[i] && DiskRecords[i].Peg == to)
            return true;
    return false;
}

TPuzzle::TRefusal TPuzzle::CheckMove(int from, int to) const
{
    const int c = GetTopDiskOnSpindle(from);
    const int d = GetTopDiskOnSpindle(to);
    if (c == 0)
        return TRefusal::NoSourceDisk;
    // A disk is recorded on one peg only, so equal tops mean that both pegs are the same. Two
    // empty pegs were already caught above.
    if (c == d)
        return TRefusal::SameDisk;
    // A lower number is a smaller disk: 2 onto 3 passes, 3 onto 2 is refused, and an empty
    // destination (0) takes any disk.
    return d > c || d == 0 ? TRefusal::None : TRefusal::LargerOnSmaller;
}

std::string TPuzzle::RefusalMessage(TRefusal why)
{
    switch (why) {
    case TRefusal::NoSourceDisk: return Translation::Translate("TPuzzle", "There is no source disk!");
    case TRefusal::SameDisk: return Translation::Translate("TPuzzle", "The source and destination disks are the same!");
    case TRefusal::LargerOnSmaller:
        return Translation::Translate("TPuzzle", "The source disk is larger than the destination disk!");
    case TRefusal::None: break;
    }
    return {};
}

bool TPuzzle::AllDisksOnEndPeg() const
{
    // The records run ahead of the flights, so without this the last disk would win the game
    // before it landed.
    if (AnyInTheAir())
        return false;
    for (int i = 1; i <= Settings.NumberOfDisks && i <= MaxNumberOfDisks; ++i)
        if (DiskRecords[i].Peg != Settings.EndPeg)
            return false;
    return true;
}

int TPuzzle::OpenPlay(TPlayState mode)
{
    ++SessionNumber;
    FinishOn = false;
    End = TPlayEnd::None;
    MoveHistory.Clear();
    PlayState = mode;
    return SessionNumber;
}

void TPuzzle::EndPlay(TPlayEnd why)
{
    FinishOn = false;
    if (IsPlayModeActive()) {
        // A new number: nothing begun for the old one matches it any more.
        ++SessionNumber;
        End = why;
        // Tests the mode that is ending, so it must be worked out before PlayState is overwritten.
        PlayState = why == TPlayEnd::Finished && PlayState == TPlayState::AutomaticPlay ? TPlayState::Reporting
                                                                                  : TPlayState::Idle;
        return;
    }
    // With no play open, as during a report, only the state goes to idle; the session number and
    // the last reason stay.
    PlayState = TPlayState::Idle;
}

int TPuzzle::OpenFinish()
{
    FinishOn = PlayState == TPlayState::ManualPlay;
    // Outside manual play no finish opens and the current number comes back unchanged.
    return FinishOn ? ++SessionNumber : SessionNumber;
}

void TPuzzle::EndFinish()
{
    if (!FinishOn)
        return;
    FinishOn = false;
    // The manual play goes on under a new number: the finish's plan is over.
    ++SessionNumber;
}

void TPuzzle::EndReport()
{
    // Leaves any other state alone, so a play opened while the report was up is not ended by
    // closing it.
    if (PlayState == TPlayState::Reporting)
        PlayState = TPlayState::Idle;
}

void TPuzzle::PickSource(int peg)
{
    Source = peg;
    Awaiting = false;
}

void TPuzzle::PlacePosition(const std::array<int, MaxNumberOfDisks + 1> &pegs)
{
    std::array<int, PegCount + 1> height{};
    // Largest first, so each peg fills from its base: disks 3 and 1 on one peg get levels 1 and 2.
    // The peg is checked before it serves as an index into the heights.
    for (int d = MaxNumberOfDisks; d >= 1; --d) {
        const bool inPlay = d <= Settings.NumberOfDisks && IsValidPeg(pegs[d]);
        DiskRecords[d] = inPlay ? TDiskType{pegs[d], ++height[pegs[d]]} : TDiskType{};
    }
}
