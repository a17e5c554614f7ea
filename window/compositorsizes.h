// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// Tells a Wayland compositor the smallest (and for a fixed window the
// largest) size of a window's whole surface, decorations included.
//
// When the toolkit draws the decorations itself it still passes the client
// area's limits on, while the compositor reads them as limits of the whole
// surface; the window could then be made smaller than it may be. This sends
// the true ones after the toolkit's. Elsewhere it does nothing.
namespace CompositorSizes {
void Send(QWidget *window, QSize minimumOuter, bool fixed);
}
