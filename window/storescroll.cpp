// SPDX-License-Identifier: GPL-3.0-or-later
#include "storescroll.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace StoreScroll {

// Carries pixels inside the window's backing store, then paints and flushes only what changed.
// Ready comes first: it checks the window handle and store that Scroll uses unchecked, and
// delivers a queued update request before any pixels move. Scroll works in widget coordinates and
// adds the widget's offset for each call on the store.
bool Ready(QWidget &widget)
{
    QWidget *window = widget.window();
    const QWindow *handle = window->windowHandle();
    if (!handle || !handle->isExposed() || !window->backingStore() || !widget.isVisible() || !widget.updatesEnabled())
        return false;
    // The toolkit posts one request for all the repaints it has queued.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    return true;
}

bool Scroll(QWidget &widget, const QRect &area, QPoint delta,
            const std::function<void(QPainter &, const QRect &)> &paint)
{
    // Pixels beyond the widget's edge are another's, or were never painted.
    const QRect swept = area.united(area.translated(delta));
    if (!widget.rect().contains(swept))
        return false;
    QWidget *window = widget.window();
    QBackingStore *store = window->backingStore();
    const QPoint offset = widget.mapTo(window, QPoint());
    if (!store->scroll(QRegion(area.translated(offset)), delta.x(), delta.y()))
        return false;
    // QRect's right and bottom are inclusive, hence the ones: for x from 10 to 19, a delta of 5
    // uncovers 10 to 14, and -5 uncovers 15 to 19.
    QRect strip = area;
    if (delta.x() > 0)
        strip.setRight(area.left() + delta.x() - 1);
    else if (delta.x() < 0)
        strip.setLeft(area.right() + delta.x() + 1);
    else if (delta.y() > 0)
        strip.setBottom(area.top() + delta.y() - 1);
    else
        strip.setTop(area.bottom() + delta.y() + 1);
    store->beginPaint(QRegion(strip.translated(offset)));
    {
        // The inner block destroys the painter before endPaint, since painting on the store's
        // device must be over by then.
        QPainter painter(store->paintDevice());
        painter.translate(offset);
        painter.setClipRect(strip);
        paint(painter, strip);
    }
    store->endPaint();
    store->flush(QRegion(swept.translated(offset)), window->windowHandle());
    return true;
}

} // namespace StoreScroll
