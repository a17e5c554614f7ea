// SPDX-License-Identifier: GPL-3.0-or-later
#include "diskanimation.h"

#include "commandrunner.h"
#include "shape.h"

namespace {
constexpr int StepPixels = 5;
} // namespace

TDiskAnimation::TDiskAnimation(TCommandRunner &runner, std::function<void()> onStep)
    : Runner(runner), OnStep(std::move(onStep))
{
}

bool TDiskAnimation::Carry(TShape *shape, const TDiskPath &path, const int &delay,
                           const std::function<bool()> &interrupted)
{
    // Steps by (dx, dy) while `goOn` holds, at least once: a step, its wait,
    // then the test. Each step reads the shape's position afresh: a nested
    // command may have moved it meanwhile.
    auto leg = [&](int dx, int dy, auto goOn) {
        do {
            if (!Runner.ProcessPendingEvents() || interrupted())
                return false;
            shape->move(shape->x() + dx, shape->y() + dy);
            OnStep();
            if (!Runner.Wait(delay) || interrupted())
                return false;
        } while (goOn());
        return true;
    };

    if (!leg(0, -StepPixels, [&] { return shape->y() >= path.ClearanceTop; }))
        return false;
    const int direction = path.Left > shape->x() ? 1 : -1;
    if (!leg(direction * StepPixels, 0, [&] { return direction > 0 ? shape->x() < path.Left : shape->x() > path.Left; }))
        return false;
    shape->move(path.Left, shape->y());
    const int bottom = path.Bottom();
    if (!leg(0, StepPixels, [&] { return shape->y() < bottom; }))
        return false;
    shape->move(shape->x(), bottom);
    return true;
}
