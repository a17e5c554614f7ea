// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchclock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>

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
// few hundred steps. Every thread of the server counts: a compositor may
// render on threads of its own.
long long ServerNanoseconds(pid_t server)
{
    if (server <= 0)
        return 0;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", static_cast<int>(server));
    DIR *tasks = ::opendir(path);
    if (!tasks)
        return 0;
    long long total = 0;
    while (const dirent *task = ::readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char stat[320];
        std::snprintf(stat, sizeof stat, "/proc/%d/task/%s/schedstat", static_cast<int>(server), task->d_name);
        FILE *file = std::fopen(stat, "r");
        if (!file)
            continue;
        long long ns = 0;
        if (std::fscanf(file, "%lld", &ns) == 1)
            total += ns;
        std::fclose(file);
    }
    ::closedir(tasks);
    return total;
}

long long ServersNanoseconds(const std::vector<pid_t> &servers)
{
    long long total = 0;
    for (const pid_t server : servers)
        total += ServerNanoseconds(server);
    return total;
}

} // namespace

std::vector<pid_t> ServerPids()
{
    std::vector<pid_t> pids;
    for (const char *at = std::getenv("SPINDREL_BENCH_SERVER_PID"); at && *at;) {
        char *end = nullptr;
        const long pid = std::strtol(at, &end, 10);
        if (end == at)
            break;
        if (pid > 0)
            pids.push_back(static_cast<pid_t>(pid));
        at = *end == ',' ? end + 1 : end;
    }
    return pids;
}

void TReading::Start()
{
    At = {Nanoseconds(CLOCK_PROCESS_CPUTIME_ID), ServersNanoseconds(Servers), Nanoseconds(CLOCK_MONOTONIC)};
}

TSpent TReading::Stop() const
{
    return {Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - At.CpuNs, ServersNanoseconds(Servers) - At.ServerNs,
            Nanoseconds(CLOCK_MONOTONIC) - At.WallNs};
}

} // namespace BenchClock
