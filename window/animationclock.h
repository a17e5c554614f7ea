// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QTimer>

// Where the disk animation's time comes from, and how it sleeps between
// steps. The game reads the 32-bit millisecond counter and sleeps in the
// event loop; tests put in a clock of their own, so that an animation takes
// the same course however busy the machine is.
class TAnimationClock {
public:
    virtual ~TAnimationClock() = default;
    // Milliseconds on a 32-bit counter that wraps.
    virtual std::uint32_t Now() = 0;
    // Sleeps until `ms` milliseconds have passed or events arrive, and
    // processes the events that arrived.
    virtual void WaitForEvents(int ms) = 0;
    // A single shot of `timer`, `ms` milliseconds from now on this clock,
    // for what keeps time with it (the game clock's seconds). Starting it
    // again sets it anew.
    virtual void StartTimer(QTimer &timer, int ms)
    {
        timer.setSingleShot(true);
        timer.start(ms);
    }
    virtual void StopTimer(QTimer &timer) { timer.stop(); }
};

// The real clock. One timer serves every wait: building and tearing down a
// timer for each 5-pixel step would cost more than the step itself.
class TTickClock : public TAnimationClock {
public:
    TTickClock();
    std::uint32_t Now() override;
    void WaitForEvents(int ms) override;

private:
    QTimer WakeUp;
};
