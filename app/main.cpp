// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

// Hands over to RunSpindrel, whose result becomes the exit status.
int main(int argc, char **argv) { return RunSpindrel(argc, argv); }
