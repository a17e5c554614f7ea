// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One disk: where it lies. Peg 1..3 (0 = out of play), Level counted from
// the base, 1 = resting on the base (0 = out of play).
struct TDiskType {
    int Peg = 0;
    int Level = 0;
};
