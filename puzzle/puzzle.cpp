// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle.h"

#include "translation.h"

void TPuzzle::StackDisks()
{
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        if (i <= Settings.NumberOfDisks) {
            Disks[i].Peg = Settings.StartPeg;
            Disks[i].Level = Settings.NumberOfDisks - i + 1;
        } else {
            Disks[i].Peg = 0;
            Disks[i].Level = 0;
        }
    }
}

void TPuzzle::Restack()
{
    EndPlay(TPlayEnd::Restacked);
    StackDisks();
    AwaitingSource = true;
    ++Stackings;
}

int TPuzzle::GetTopDiskOnSpindle(int peg) const
{
    // Smaller disks always lie above larger ones, so the first match is the top.
    for (int i = 1; i <= MaxNumberOfDisks; ++i)
        if (Disks[i].Peg == peg)
            return i;
    return 0;
}

int TPuzzle::DestinationLevel(int peg) const
{
    int level = 1;
    for (int j = MaxNumberOfDisks; j >= 1; --j)
        if (Disks[j].Peg == peg)
            level = Disks[j].Level + 1;
    return level < MaxNumberOfDisks ? level : MaxNumberOfDisks;
}

void TPuzzle::LandDisk(int disk, int peg, int level)
{
    if (disk < 1 || disk > Settings.NumberOfDisks || disk > MaxNumberOfDisks)
        return;
    Disks[disk].Peg = peg;
    Disks[disk].Level = level;
}

int TPuzzle::LandTopDisk(int from, int to)
{
    const int disk = GetTopDiskOnSpindle(from);
    if (disk != 0)
        LandDisk(disk, to, DestinationLevel(to));
    return disk;
}

bool TPuzzle::CheckLegalMove(int from, int to)
{
    const int c = GetTopDiskOnSpindle(from);
    const int d = GetTopDiskOnSpindle(to);
    if (c == 0) {
        IllegalMoveMessage = Translation::Translate("TPuzzle", "There is no source disk!");
        return false;
    }
    if (c == d) {
        IllegalMoveMessage = Translation::Translate("TPuzzle", "The source and destination disks are the same!");
        return false;
    }
    if (d > c || d == 0)
        return true;
    IllegalMoveMessage = Translation::Translate("TPuzzle", "The source disk is larger than the destination disk!");
    return false;
}

bool TPuzzle::AllDisksOnEndPeg() const
{
    for (int i = 1; i <= Settings.NumberOfDisks && i <= MaxNumberOfDisks; ++i)
        if (Disks[i].Peg != Settings.EndPeg)
            return false;
    return true;
}

int TPuzzle::OpenPlay(TPlayState mode)
{
    ++SessionNumber;
    End = TPlayEnd::None;
    State = mode;
    return SessionNumber;
}

void TPuzzle::EndPlay(TPlayEnd why)
{
    if (IsPlayModeActive()) {
        // A new number: nothing begun for the old one matches it any more.
        ++SessionNumber;
        End = why;
        State = why == TPlayEnd::Finished && State == TPlayState::AutomaticPlay ? TPlayState::Reporting
                                                                                  : TPlayState::Idle;
        return;
    }
    State = TPlayState::Idle;
}

void TPuzzle::EndReport()
{
    if (State == TPlayState::Reporting)
        State = TPlayState::Idle;
}
