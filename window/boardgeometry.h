// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// The board's spacings in whole pixels, all following from the window's
// outer width: three peg areas side by side, disk widths in even steps.
struct TBoardGeometry {
    int PegGap = 10;
    int LevelHeight = 20;
    int PegAreaWidth = 0;
    int DiskWidthStep = 0;

    void CalculateAreaWidths(int outerWidth);
    int PegCentre(int peg) const;
    int DiskTop(int baseTop, int level) const { return baseTop - level * LevelHeight; }
    int DiskLeft(int peg, int width) const { return PegCentre(peg) - Half(width); }
    // Where a disk `width` wide rests at `level` on `peg`, its top left
    // corner, on a base whose top is at `baseTop`.
    QPoint RestingPlace(int peg, int level, int width, int baseTop) const
    {
        return {DiskLeft(peg, width), DiskTop(baseTop, level)};
    }
    // The peg whose column holds x: the board's width is shared among the
    // pegs at the middles between their centres. Never nought.
    int PegAt(int x) const;
    static int Half(int x) { return x / 2; }
};
