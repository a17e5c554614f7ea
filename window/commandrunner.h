// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

class QTimer;
class TAnimationClock;
class TTickClock;

// The one place that knows how the window's commands nest. Every command
// runs on the GUI thread, and a moving disk processes pending events between
// its steps and throughout its waits, so any command may start while another
// is running underneath. The rules:
//   - no command starts once the window is closing;
//   - once it is closing, every event pass and wait answers false, and the
//     command running underneath returns at that point, touching nothing
//     more;
//   - nothing else is refused: a command nested in another runs in full.
class TCommandRunner {
public:
    TCommandRunner();
    ~TCommandRunner();

    // Runs `command` unless the window is closing.
    template <typename Command> void Run(Command &&command)
    {
        if (!Closing)
            command();
    }

    // Runs the events pending now. False once the window is closing.
    // A pass right after one that polled the event loop's descriptors, as
    // the pass before a disk's step follows the wait after the last one,
    // returns at once when nothing is ready (ReadyEvents), without polling
    // them again; the pass after it polls whatever it finds.
    bool ProcessPendingEvents();
    // Runs events for `ms` milliseconds of the clock (at least one pass).
    // False once the window is closing.
    bool Wait(int ms);

    // From now on every command unwinds and none starts.
    void Close() { Closing = true; }
    bool IsClosing() const { return Closing; }

    // The clock's time, on the 32-bit millisecond counter.
    std::uint32_t Now() const;

    // The waits' time: the millisecond counter, or a test's own clock
    // (nullptr puts the counter back). The clock must outlive its use.
    void SetClock(TAnimationClock *clock);
    // A timer on the same clock (TAnimationClock::StartTimer).
    void StartTimer(QTimer &timer, int ms) const;
    void StopTimer(QTimer &timer) const;

private:
    bool Closing = false;
    // The last pass polled, so the next may skip the poll.
    bool JustPolled = false;
    std::unique_ptr<TTickClock> TickClock;
    TAnimationClock *Clock;
};
