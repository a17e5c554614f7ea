// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The drawing of a disk belongs to the window; the puzzle core only carries
// a reference to it so that a record and its picture travel together.
class TShape;

// One disk: where it lies. Peg 1..3 (0 = out of play), Level counted from
// the base, 1 = resting on the base (0 = out of play).
struct TDiskType {
    TShape *Shape = nullptr;
    int Peg = 0;
    int Level = 0;
};
