// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "window/animationclock.h"

// A clock that moves only when the animation sleeps or the test moves it
// on: a sleep takes no real time, advances the clock by what was asked and
// processes pending events once. An animation on it takes the same course
// on any machine.
//
// The timers started on it (the game clock's) never run in real time: each
// times out when the clock passes its time, at that time, in an event pass
// of its own.
class TVirtualClock : public TAnimationClock {
public:
    explicit TVirtualClock(std::uint32_t start = 0) : Time(start) {}
    std::uint32_t Now() override { return Time; }
    void WaitForEvents(int ms) override { Advance(std::uint32_t(ms)); }

    void StartTimer(QTimer &timer, int ms) override
    {
        StopTimer(timer);
        Timers.push_back({&timer, Time + std::uint32_t(ms)});
    }
    void StopTimer(QTimer &timer) override
    {
        timer.stop();
        std::erase_if(Timers, [&](const TTimer &t) { return t.Timer == &timer || !t.Timer; });
    }

    // `ms` milliseconds pass: every timer due meanwhile times out in turn,
    // the clock at its time; then the events pending are processed.
    void Advance(std::uint32_t ms)
    {
        const std::uint32_t end = Time + ms;
        // A timer set again and again for the very time it timed out at
        // would hold the clock there for ever: a few hundred times is
        // already a fault for a test to see.
        for (int atOnce = 0; atOnce < 500;) {
            auto next = Timers.end();
            for (auto t = Timers.begin(); t != Timers.end(); ++t)
                if (t->Due - Time <= end - Time && (next == Timers.end() || t->Due - Time < next->Due - Time))
                    next = t;
            if (next == Timers.end())
                break;
            atOnce = next->Due == Time ? atOnce + 1 : 0;
            Time = next->Due;
            const QPointer<QTimer> timer = next->Timer;
            Timers.erase(next);
            if (!timer)
                continue;
            // Its timeout, through the event loop as any timer's.
            timer->setSingleShot(true);
            timer->start(0);
            for (int pass = 0; timer && timer->isActive() && pass < 100; ++pass)
                QCoreApplication::processEvents();
        }
        Time = end;
        QCoreApplication::processEvents();
    }
    // How many timers are set to time out on this clock.
    int TimersSet() const
    {
        return int(std::count_if(Timers.begin(), Timers.end(), [](const TTimer &t) { return !t.Timer.isNull(); }));
    }

    std::uint32_t Time;

private:
    struct TTimer {
        QPointer<QTimer> Timer;
        std::uint32_t Due;
    };
    std::vector<TTimer> Timers;
};
