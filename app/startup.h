// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole program: the single-copy check, the application, its three
// windows and the event loop. Returns the process's exit status.
int RunSpindrel(int argc, char **argv);
