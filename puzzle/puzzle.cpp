// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle.h"

void TPuzzle::AssignDefaults()
{
    StartPeg = 1;
    EndPeg = 3;
    NumberOfDisks = MaxNumberOfDisks;
    PegGap = 10;
    FirstShow = true;
    TimeDelay = 10;
    LevelHeight = 20;
    AwaitingSource = true;
}

void TPuzzle::StackDisks()
{
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        if (i <= NumberOfDisks) {
            Disks[i].Peg = StartPeg;
            Disks[i].Level = NumberOfDisks - i + 1;
        } else {
            Disks[i].Peg = 0;
            Disks[i].Level = 0;
        }
    }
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
    return level;
}

bool TPuzzle::CheckLegalMove(int from, int to)
{
    const int c = GetTopDiskOnSpindle(from);
    const int d = GetTopDiskOnSpindle(to);
    if (c == 0) {
        IllegalMoveMessage = "There is no source disk!";
        return false;
    }
    if (c == d) {
        IllegalMoveMessage = "The source and destination disks are the same!";
        return false;
    }
    if (d > c || d == 0)
        return true;
    IllegalMoveMessage = "The source disk is larger than the destination disk!";
    return false;
}

bool TPuzzle::AllDisksOnEndPeg() const
{
    for (int i = 1; i <= NumberOfDisks && i <= MaxNumberOfDisks; ++i)
        if (Disks[i].Peg != EndPeg)
            return false;
    return true;
}

void TPuzzle::SetPlayState(TPlayState state)
{
    Controls.AutomaticPlayShown = state == TPlayState::Idle;
    Controls.ManualPlayShown = state == TPlayState::Idle;
    Controls.StopAutoPlayShown = state == TPlayState::AutomaticPlay;
    Controls.StopManualPlayShown = state == TPlayState::ManualPlay;
    Controls.MovesShown = state != TPlayState::Idle;
}

bool TPuzzle::IsPlayModeActive() const
{
    return !Controls.AutomaticPlayShown && !Controls.ManualPlayShown;
}

void TPuzzle::CalculateAreaWidths(int outerWidth)
{
    PegAreaWidth = (outerWidth - 6 * PegGap) / 3;
    if (PegAreaWidth % 2 != 0)
        PegAreaWidth -= 1;
    DiskWidthStep = PegAreaWidth / 9;
    if (DiskWidthStep % 2 != 0)
        DiskWidthStep -= 1;
}

int TPuzzle::PegCentre(int peg) const
{
    return (PegGap + PegAreaWidth) * (peg - 1) + PegGap + Half(PegAreaWidth);
}
