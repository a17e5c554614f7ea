// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colour grid for a screen reader: a list whose 16 items are named after
// their colours; the picked colour is the selected item, and the cell under
// the keyboard's selection frame the focused one. Installed once, before the
// first grid is made.
void InstallColorGridAccessibility();
