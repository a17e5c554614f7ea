// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandrunner.h"

#include <QCoreApplication>

#include "animationclock.h"
#include "readyevents.h"
#include "tickcount.h"

TCommandRunner::TCommandRunner() : TickClock(std::make_unique<TTickClock>()), Clock(TickClock.get()) {}

TCommandRunner::~TCommandRunner() = default;

bool TCommandRunner::ProcessPendingEvents()
{
    if (Closing)
        return false;
    // At full speed a step's wait and the next step's pass come a few
    // microseconds apart; polling twice would cost a system call a step and
    // find nothing new. Never two such passes in a row, so a descriptor that
    // became readable waits one pass at most.
    if (JustPolled && !ReadyEvents::Any()) {
        JustPolled = false;
        return true;
    }
    QCoreApplication::processEvents();
    JustPolled = true;
    return !Closing;
}

bool TCommandRunner::Wait(int ms)
{
    const std::uint32_t start = Clock->Now();
    const std::uint32_t wait = static_cast<std::uint32_t>(ms > 0 ? ms : 0);
    if (wait == 0)
        return ProcessPendingEvents();
    // Every sleep first processes the events already pending, then those
    // that arrive, until the deadline; the counter's difference is taken
    // modulo 2^32, so a wrap in the middle neither shortens nor lengthens
    // the wait.
    while (!Closing) {
        const std::uint32_t elapsed = TickCount::Elapsed(start, Clock->Now());
        if (elapsed >= wait)
            break;
        Clock->WaitForEvents(static_cast<int>(wait - elapsed));
        JustPolled = true;
    }
    return !Closing;
}

void TCommandRunner::SetClock(TAnimationClock *clock) { Clock = clock ? clock : TickClock.get(); }

std::uint32_t TCommandRunner::Now() const { return Clock->Now(); }

void TCommandRunner::StartTimer(QTimer &timer, int ms) const { Clock->StartTimer(timer, ms); }

void TCommandRunner::StopTimer(QTimer &timer) const { Clock->StopTimer(timer); }
