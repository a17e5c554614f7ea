// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgeometry.h"

// Turns the outer width into an even peg area and disk step; the centres and column lookups read
// these, so this must run first.
void TBoardGeometry::CalculateAreaWidths(int outerWidth)
{
    PegAreaWidth = (outerWidth - 6 * PegGap) / 3;
    if (PegAreaWidth % 2 != 0)
        PegAreaWidth -= 1;
    DiskWidthStep = PegAreaWidth / 9;
    // Even steps halve exactly: width 580 gives area 172, then 19, made 18.
    if (DiskWidthStep % 2 != 0)
        DiskWidthStep -= 1;
}

int TBoardGeometry::PegCentre(int peg) const
{
    return (PegGap + PegAreaWidth) * (peg - 1) + PegGap + Half(PegAreaWidth);
}

int TBoardGeometry::PegAt(int x) const
{
    const int pitch = PegGap + PegAreaWidth;
    // An x exactly midway goes to the right-hand peg.
    if (x < PegCentre(1) + Half(pitch))
        return 1;
    return x < PegCentre(2) + Half(pitch) ? 2 : 3;
}
