// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/types.h>

// The servers a benchmark run needs beside the programs it measures: an X
// server (the one DISPLAY names, else an Xvfb of its own) and a private
// session bus, on which the AT-SPI bus is started when a program asks.
namespace BenchServers {

struct TXServer {
    QString Display;
    pid_t Pid = 0;       // 0 when it could not be found or started
    bool Owned = false;  // started here, stopped by Stop()
    QString Description; // a line for the report
    QString Problem;
};

struct TBus {
    QString Address; // empty when it could not be started
    pid_t Pid = 0;
    QString Problem;
};

TXServer XServer();
TBus PrivateBus();
void Stop(const TXServer &server);
void Stop(const TBus &bus);

} // namespace BenchServers
