// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPainter;
class QPoint;
class QRect;
class QWidget;

// Carries a widget's pixels within its window's backing store and paints
// the strip they uncover, then shows both at once, outside the toolkit's
// repaint queue.
//
// A step of a flight at full speed is a scroll of the disk's pixels and a
// paint of a strip five pixels wide. Through QWidget::scroll the toolkit
// also posts a repaint request, which wakes the event loop, and at the
// next pass walks the window's widgets to find who paints the strip, maps
// regions between them and sends a paint event: together more than the
// scroll and the paint themselves.
namespace StoreScroll {

// Whether `widget`'s pixels may be carried in its window's store now: the
// window is on screen and has a store, the widget is shown and updates. A
// repaint the toolkit still has queued for the window is done first, so
// that the pixels carried are the current ones.
bool Ready(QWidget &widget);

// Carries `area` of `widget` (in its coordinates) by `delta`, along one
// axis and by less than the area's extent along it; calls `paint` with a
// painter in the widget's coordinates, clipped to the strip uncovered, and
// that strip; and flushes the area and its new place to the screen. False,
// having done nothing, where the area or its new place reaches beyond the
// widget, or the store cannot carry pixels so (a scale that makes the step
// a fraction of a device pixel, a platform that keeps no pixels to carry):
// the caller then repaints the usual way.
bool Scroll(QWidget &widget, const QRect &area, QPoint delta,
            const std::function<void(QPainter &, const QRect &)> &paint);

} // namespace StoreScroll
