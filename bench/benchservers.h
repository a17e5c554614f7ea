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
    int Cpu = -1;        // the one CPU it runs on, or -1 when not pinned
    QString Description; // a line for the report
    QString Problem;
};

struct TBus {
    QString Address; // empty when it could not be started
    pid_t Pid = 0;
    QString Problem;
};

// The X server DISPLAY names, else an Xvfb started here and held to one
// CPU, on which the measured programs then run too (PinToCpu): a client and
// its server on two CPUs wake each other across them, which costs far more
// on some machines than on others and more again when the scheduler moves
// them, so that runs of one program differed by almost 2x.
TXServer XServer();
// Holds the calling process to `cpu` (nothing when it is -1).
void PinToCpu(int cpu);
TBus PrivateBus();
void Stop(const TXServer &server);
void Stop(const TBus &bus);

// A program started on an X server for the run: a window manager, or a
// compositing manager, which redirects every window off screen and
// composites them itself. Started on the server's CPU.
struct TXClient {
    QString Name;
    pid_t Pid = 0; // 0 when it could not be started
    QString Problem;
};

// An X server of the run's own, always an Xvfb started here (never the one
// DISPLAY names: a compositing manager is to be started and stopped on it),
// on `cpu`.
TXServer OwnXServer(int cpu);
// openbox, up once it holds the window manager's selection.
TXClient WindowManager(const TXServer &server);
// picom with its X rendering backend (no GL on Xvfb), up once it holds the
// compositing manager's selection (_NET_WM_CM_S0).
TXClient CompositingManager(const TXServer &server);
void Stop(const TXClient &client);

// A Wayland compositor started headless for the run, as root, with a
// runtime folder of its own; it and all it starts on `cpu` (-1: anywhere).
struct TCompositor {
    QString Name;        // "weston", "mutter"
    QString Socket;      // the absolute path a client takes as WAYLAND_DISPLAY
    pid_t Pid = 0;       // the compositor, whose CPU is read; 0 when it could not be started
    pid_t Started = 0;   // what was started: the compositor, or the session bus round it
    QString RuntimeDir;
    int Cpu = -1;
    QString Description; // a line for the report
    QString Problem;
};

// weston's headless backend with its CPU renderer (pixman), at output
// scale `scale`; `screenshots` lets any client take them (weston-screenshooter).
TCompositor Weston(int cpu, int scale = 1, bool screenshots = false);
// GNOME's compositor, headless with one virtual monitor, on a private
// session bus (dbus-run-session).
TCompositor Mutter(int cpu);
void Stop(const TCompositor &compositor);

} // namespace BenchServers
