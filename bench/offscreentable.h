// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Prints the in-process table on the offscreen platform; returns the exit
// status. Runs in a process of its own, since a process has one platform.
int RunOffscreenTable(int argc, char **argv, bool quick);
