// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Accessible interfaces of the game's own widgets: the board exposes only
// the shapes that are shown (disks out of play are not part of the game),
// the shapes are graphics, and the colour grid is a list of 16 named
// colours. Installed once, before the first window is made.
void InstallAccessibility();
