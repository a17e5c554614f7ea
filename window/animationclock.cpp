// SPDX-License-Identifier: GPL-3.0-or-later
#include "animationclock.h"

#include <QCoreApplication>

#include "tickcount.h"

TTickClock::TTickClock()
{
    WakeUp.setSingleShot(true);
    WakeUp.setTimerType(Qt::PreciseTimer);
}

std::uint32_t TTickClock::Now() { return TickCount::Now(); }

void TTickClock::WaitForEvents(int ms)
{
    // The timer wakes the loop at the deadline; any user input wakes it
    // sooner. Either way the events that woke it are processed here.
    WakeUp.start(ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
