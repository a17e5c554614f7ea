// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

// What a stretch of work costs, read the same way in the game's probe and in
// the floor: this process's CPU from the scheduler's per-process clock (all
// threads, nanoseconds), the display server's from its scheduler account,
// and the wall time.
namespace BenchClock {

struct TSpent {
    long long CpuNs = 0;
    long long ServerNs = 0; // 0 with no display server to read
    long long WallNs = 0;
};

// The display server's process, from SPINDREL_BENCH_SERVER_PID, or 0.
pid_t ServerPid();

class TReading {
public:
    explicit TReading(pid_t server) : Server(server) {}
    void Start();
    TSpent Stop() const;

private:
    pid_t Server;
    TSpent At;
};

} // namespace BenchClock
