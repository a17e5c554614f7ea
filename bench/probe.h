// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Measurements taken inside a program started by the benchmark: the time
// from the start of the process to its first window on screen, and the
// peak resident memory.
namespace Probe {

// Milliseconds since the benchmark started this process (it passes its
// clock reading in SPINDREL_BENCH_T0), or -1.
double MillisecondsSinceSpawn();

// The process's peak resident set size in KiB, from /proc.
long PeakResidentKiB();

// Calls `onFirstExpose` when the first window of the application appears.
void WhenFirstExposed(void (*onFirstExpose)());

// The probe asked for in SPINDREL_BENCH_PROBE: "startup", "memory" or empty.
const char *Requested();
bool StartupRequested();

// Prints the start-up time and ends the program.
void ReportStartupAndQuit();

// Prints the peak memory.
void ReportPeakMemory();

} // namespace Probe
