// SPDX-License-Identifier: GPL-3.0-or-later
// Moving one disk as a paced animation in 5-pixel steps. Pending events are
// processed before every step and throughout every wait, so the window stays
// responsive and other commands may run in the middle of a move.
#include "mainform.h"

#include <QCoreApplication>

#include "animationclock.h"
#include "puzzle/tickcount.h"
#include "shape.h"

namespace {
constexpr int StepPixels = 5;
}

void TMainForm::Delay(int ms)
{
    const std::uint32_t start = Clock->Now();
    const std::uint32_t wait = static_cast<std::uint32_t>(qMax(0, ms));
    if (wait == 0) {
        QCoreApplication::processEvents();
        return;
    }
    // Every sleep first processes the events already pending, then those
    // that arrive, until the deadline; the counter's difference is taken
    // modulo 2^32, so a wrap in the middle neither shortens nor lengthens
    // the wait.
    for (;;) {
        if (Puzzle.ShuttingDown)
            return;
        const std::uint32_t elapsed = TickCount::Elapsed(start, Clock->Now());
        if (elapsed >= wait)
            return;
        Clock->WaitForEvents(static_cast<int>(wait - elapsed));
    }
}

void TMainForm::SetAnimationClock(TAnimationClock *clock) { Clock = clock ? clock : TickClock.get(); }

void TMainForm::MoveADisk(int from, int to)
{
    ProcessPendingEvents();
    if (Puzzle.ShuttingDown || !TPuzzle::IsValidPeg(from) || !TPuzzle::IsValidPeg(to))
        return;
    const int d = Puzzle.GetTopDiskOnSpindle(from);
    if (d == 0)
        return;
    TShape *s = DiskShapes[d];

    // Each step reads the shape's position afresh: a nested command may have
    // moved it meanwhile. A step is followed by the wait, then the test.
    auto step = [this, s](int dx, int dy) {
        ProcessPendingEvents();
        if (Puzzle.ShuttingDown)
            return false;
        s->move(s->x() + dx, s->y() + dy);
        emit DiskStepped();
        Delay(Puzzle.TimeDelay);
        return !Puzzle.ShuttingDown;
    };

    // Lift until the disk clears the spindles (they all share one top).
    do {
        if (!step(0, -StepPixels))
            return;
    } while (s->y() >= Spindle1->y() - Puzzle.LevelHeight);

    // Slide across to the destination's centre.
    const int target = Puzzle.DiskLeft(to, s->width());
    if (target > s->x()) {
        do {
            if (!step(StepPixels, 0))
                return;
        } while (s->x() < target);
    } else {
        do {
            if (!step(-StepPixels, 0))
                return;
        } while (s->x() > target);
    }
    s->move(target, s->y());

    // The smallest disk on the destination decides the level; a stack that
    // nested moves have scrambled can never push a disk past the top level.
    const int level = qMin(Puzzle.DestinationLevel(to), MaxNumberOfDisks);
    const int bottom = Puzzle.DiskTop(SpindleBase->y(), level);
    do {
        if (!step(0, StepPixels))
            return;
    } while (s->y() < bottom);
    s->move(s->x(), bottom);

    // A disk taken out of play while it was in the air (fewer disks were
    // chosen meanwhile) stays out of play.
    if (d > Puzzle.NumberOfDisks)
        return;
    Puzzle.Disks[d].Peg = to;
    Puzzle.Disks[d].Level = level;
    UpdateAccessibleDescriptions();
}
