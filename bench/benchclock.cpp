// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchclock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace BenchClock {

namespace {

long long Nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The first field of schedstat is the time on a CPU in nanoseconds; the
// tick-counted utime and stime of /proc/PID/stat are far too coarse for a
// few hundred steps. The X servers measured here run their work on one
// thread, which is the one this file accounts.
long long ServerNanoseconds(pid_t server)
{
    if (server <= 0)
        return 0;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/schedstat", static_cast<int>(server));
    FILE *file = std::fopen(path, "r");
    if (!file)
        return 0;
    long long ns = 0;
    if (std::fscanf(file, "%lld", &ns) != 1)
        ns = 0;
    std::fclose(file);
    return ns;
}

} // namespace

pid_t ServerPid()
{
    const char *pid = std::getenv("SPINDREL_BENCH_SERVER_PID");
    return pid ? static_cast<pid_t>(std::atoi(pid)) : 0;
}

void TReading::Start()
{
    At = {Nanoseconds(CLOCK_PROCESS_CPUTIME_ID), ServerNanoseconds(Server), Nanoseconds(CLOCK_MONOTONIC)};
}

TSpent TReading::Stop() const
{
    return {Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - At.CpuNs, ServerNanoseconds(Server) - At.ServerNs,
            Nanoseconds(CLOCK_MONOTONIC) - At.WallNs};
}

} // namespace BenchClock
