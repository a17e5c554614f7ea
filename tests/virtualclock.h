// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include "window/animationclock.h"

// A clock that moves only when the animation sleeps: a sleep takes no real
// time, advances the clock by what was asked and processes pending events
// once. An animation on it takes the same course on any machine.
class TVirtualClock : public TAnimationClock {
public:
    explicit TVirtualClock(std::uint32_t start = 0) : Time(start) {}
    std::uint32_t Now() override { return Time; }
    void WaitForEvents(int ms) override
    {
        Time += std::uint32_t(ms);
        QCoreApplication::processEvents();
    }

    std::uint32_t Time;
};
