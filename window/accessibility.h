// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/accessiblefactory.h"

// Accessible interfaces of the window's own widgets: the board exposes only
// the shapes that are shown (disks out of play are not part of the game),
// and the shapes are graphics. Installed once, before the first window is
// made.
void InstallAccessibility();
