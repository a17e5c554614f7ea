// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/puzzle.h"

// What must hold of the disk records whatever ran in between.

// Every disk in play on a peg 1..3 at a level 1..9, every other out of play.
inline bool RecordsInRange(const TPuzzle &puzzle)
{
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        const TDiskType &disk = puzzle.Disks()[i];
        if (disk.Peg < 0 || disk.Peg > PegCount || disk.Level < 0 || disk.Level > MaxNumberOfDisks)
            return false;
        if ((i > puzzle.Settings.NumberOfDisks) != (disk.Peg == 0))
            return false;
    }
    return true;
}

// No disk ever lies on a smaller one, and no two share a level: on each peg,
// ordered by level, the disks' sizes fall.
inline bool StacksAreSound(const TPuzzle &puzzle)
{
    for (int peg = 1; peg <= PegCount; ++peg) {
        int previousSize = MaxNumberOfDisks + 1;
        for (int level = 1; level <= MaxNumberOfDisks; ++level) {
            int found = 0;
            for (int i = 1; i <= puzzle.Settings.NumberOfDisks; ++i)
                if (puzzle.Disks()[i].Peg == peg && puzzle.Disks()[i].Level == level)
                    found = found ? -1 : i;
            if (found < 0)
                return false;
            if (found == 0)
                continue;
            if (found > previousSize)
                return false;
            previousSize = found;
        }
    }
    return true;
}
