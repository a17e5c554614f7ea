// SPDX-License-Identifier: GPL-3.0-or-later
#include "diskdrag.h"

#include "puzzle/puzzle.h"

// Tracks one pointer gesture: Press arms a single drag request, Hold records the disk, and
// TakeBack or End hands that record out, leaving none behind.
bool TDiskDrag::THold::StillThere(const TPuzzle &puzzle) const
{
    return !puzzle.Restacked(Stacking) && puzzle.Disks()[Disk].Peg == From;
}

void TDiskDrag::Press(QPoint point, int peg)
{
    Gesture = TPhase::Pressed;
    At = point;
    Peg = peg;
    MayDrag = true;
}

bool TDiskDrag::AskToDrag(QPoint point, int distance)
{
    // Distance is horizontal plus vertical travel: 3 across and 4 down count as 7.
    if (Gesture != TPhase::Pressed || !MayDrag || (point - At).manhattanLength() < distance)
        return false;
    MayDrag = false;
    return true;
}

void TDiskDrag::Hold(const THold &hold)
{
    Holding = hold;
    Gesture = TPhase::Dragging;
}

std::optional<TDiskDrag::THold> TDiskDrag::TakeBack()
{
    std::optional<THold> held;
    // Swapping with an empty optional clears Holding; moving from it would leave it engaged.
    held.swap(Holding);
    return held;
}

std::optional<TDiskDrag::THold> TDiskDrag::End()
{
    Gesture = TPhase::None;
    return TakeBack();
}

void TDiskDrag::Rescale(int oldWidthStep, int newWidthStep)
{
    // Multiplies before dividing, since these are integers: 30 going from step 10 to 15 gives 45,
    // not 30.
    if (Holding && oldWidthStep > 0)
        Holding->Grab.setX(Holding->Grab.x() * newWidthStep / oldWidthStep);
}
