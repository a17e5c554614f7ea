// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Probe {

namespace {

// Start-up time is the gap between a clock reading handed over in the environment and one taken
// here, so both must be CLOCK_MONOTONIC milliseconds; a one-shot application-wide event filter can
// trigger the report.
double MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

class TExposeWatcher : public QObject {
public:
    explicit TExposeWatcher(void (*callback)()) : Callback(callback) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (Callback && event->type() == QEvent::Expose && qobject_cast<QWindow *>(watched)) {
            // Cleared before the call, so an expose delivered while the callback runs cannot call
            // it again.
            auto callback = Callback;
            Callback = nullptr;
            callback();
        }
        return false;
    }

private:
    void (*Callback)();
};

} // namespace

double MillisecondsSinceSpawn()
{
    const char *t0 = std::getenv("SPINDREL_BENCH_T0");
    // With "5000.0" passed and the clock at 5120.5, this gives 120.5.
    return t0 ? MonotonicMs() - std::atof(t0) : -1.0;
}

long PeakResidentKiB()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::atol(line + 6);
    std::fclose(status);
    return kib;
}

void WhenFirstExposed(void (*onFirstExpose)())
{
    // The application object must already exist here.
    QCoreApplication::instance()->installEventFilter(new TExposeWatcher(onFirstExpose));
}

const char *Requested()
{
    const char *probe = std::getenv("SPINDREL_BENCH_PROBE");
    // Never null, so callers can pass it straight to strcmp.
    return probe ? probe : "";
}

bool StartupRequested() { return std::strcmp(Requested(), "startup") == 0; }

void ReportStartupAndQuit()
{
    std::printf("startup_ms %.3f\n", MillisecondsSinceSpawn());
    std::fflush(stdout);
    // Deferred to the event loop, since exit() does nothing before exec() is running.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
}

void ReportPeakMemory()
{
    std::printf("peak_kib %ld\n", PeakResidentKiB());
    std::fflush(stdout);
}

} // namespace Probe
