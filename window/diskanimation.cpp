// SPDX-License-Identifier: GPL-3.0-or-later
// Moving one disk as a paced animation in 5-pixel steps. Pending events are
// processed before every step and throughout every wait, so the window stays
// responsive and other commands may run in the middle of a move.
#include "mainform.h"

#include "shape.h"

namespace {
constexpr int StepPixels = 5;

int Sign(int x) { return (x > 0) - (x < 0); }
} // namespace

bool TMainForm::StepDisk(TShape *shape, int dx, int dy, int restacks)
{
    if (!Runner.ProcessPendingEvents() || Puzzle.Restacks != restacks)
        return false;
    shape->move(shape->x() + dx, shape->y() + dy);
    emit DiskStepped();
    return Runner.Wait(Puzzle.TimeDelay) && Puzzle.Restacks == restacks;
}

void TMainForm::MoveADisk(int from, int to)
{
    if (!Runner.ProcessPendingEvents() || !TPuzzle::IsValidPeg(from) || !TPuzzle::IsValidPeg(to))
        return;
    const int d = Puzzle.GetTopDiskOnSpindle(from);
    if (d == 0)
        return;
    TShape *s = DiskShapes[d];
    // A restack puts this disk back in the tower, which ends its move there.
    const int restacks = Puzzle.Restacks;

    // Each step reads the shape's position afresh: a nested command may have
    // moved it meanwhile. A step is followed by the wait, then the test:
    // every leg makes at least one step.
    auto leg = [&](int dx, int dy, auto notThereYet) {
        do {
            if (!StepDisk(s, dx, dy, restacks))
                return false;
        } while (notThereYet());
        return true;
    };

    // Lift until the disk clears the spindles (they all share one top);
    // slide across to the destination's centre; drop onto the destination,
    // whose smallest disk decides the level.
    const int clearance = Spindle1->y() - Geometry.LevelHeight;
    if (!leg(0, -StepPixels, [&] { return s->y() >= clearance; }))
        return;
    const int target = Geometry.DiskLeft(to, s->width());
    const int direction = target > s->x() ? 1 : -1;
    if (!leg(direction * StepPixels, 0, [&] { return Sign(target - s->x()) == direction; }))
        return;
    s->move(target, s->y());
    const int level = Puzzle.DestinationLevel(to);
    const int bottom = Geometry.DiskTop(SpindleBase->y(), level);
    if (!leg(0, StepPixels, [&] { return s->y() < bottom; }))
        return;
    s->move(s->x(), bottom);

    Puzzle.LandDisk(d, to, level);
    UpdateAccessibleDescriptions();
}
