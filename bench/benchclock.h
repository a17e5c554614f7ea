// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <utility>
#include <vector>

// What a stretch of work costs, read the same way in the game's probe and in
// the floor: this process's CPU from the scheduler's per-process clock (all
// threads, nanoseconds), the display server's from its scheduler account,
// and the wall time. The server may be several processes (an X server and a
// compositing manager): their CPU is summed.
namespace BenchClock {

struct TSpent {
    long long CpuNs = 0;
    long long ServerNs = 0; // 0 with no display server to read
    long long WallNs = 0;
};

// The display server's processes, from SPINDREL_BENCH_SERVER_PID (process
// ids separated by commas), or none.
std::vector<pid_t> ServerPids();

class TReading {
public:
    explicit TReading(std::vector<pid_t> servers) : Servers(std::move(servers)) {}
    void Start();
    TSpent Stop() const;

private:
    std::vector<pid_t> Servers;
    TSpent At;
};

} // namespace BenchClock
