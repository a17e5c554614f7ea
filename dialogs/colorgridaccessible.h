// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

// The colour grid for a screen reader: a list whose 16 items are named after
// their colours; the picked colour is the selected item, and the cell under
// the keyboard's selection frame the focused one. An accessibility factory's
// answer for `widget`, or nullptr when it is no colour grid.
QAccessibleInterface *ColorGridAccessible(const QString &className, QWidget *widget);
