// SPDX-License-Identifier: GPL-3.0-or-later
#include "outersize.h"

#include "compositorsizes.h"

#include <QEvent>
#include <QWidget>

// Gives the client area what is left of a window's outer size once the frame's margins are taken
// off. The constructor applies the margins known then and starts filtering the window's events.
// Each later show, move or resize compares the current margins with those last applied, and
// nothing changes while they agree or Zoomed holds them back.
TOuterSize::TOuterSize(QWidget *window, QSize outer)
    : TOuterSize(window, outer, outer)
{
}

TOuterSize::TOuterSize(QWidget *window, QSize outer, QSize minimumOuter)
    : QObject(window), Window(window), Outer(outer), MinimumOuter(minimumOuter), Fixed(outer == minimumOuter)
{
    Apply(FrameMargins(window));
    window->installEventFilter(this);
}

QMargins TOuterSize::FrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // Both right edges are inclusive, so the offset cancels: a frame from 0 to 809 around a client
    // from 5 to 804 gives 5.
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

bool TOuterSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: {
        const QMargins margins = CurrentMargins();
        if (Zoomed(margins) || margins == AppliedMargins)
            break;
        // A resizable window that the user has sized keeps that size.
        const QSize designedClient = Outer.shrunkBy(AppliedMargins);
        if (Fixed || Window->size() == designedClient) {
            Apply(margins);
        } else {
            // Recorded even without a resize, so that the same margins do not count as new at the
            // next event.
            AppliedMargins = margins;
            Window->setMinimumSize(MinimumOuter.shrunkBy(margins));
            CompositorSizes::Send(Window, MinimumOuter, Fixed);
        }
        break;
    }
    default:
        break;
    }
    return false;
}

bool TOuterSize::Zoomed(const QMargins &margins)
{
    const bool zoomed = Window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (zoomed)
        ZoomedSize = Window->size();
    else if (ZoomedSize && Window->size() != *ZoomedSize)
        ZoomedSize.reset(); // the window manager has given back its normal size
    if (ZoomedSize) {
        if (margins != AppliedMargins)
            ZoomedMargins = margins;
        return true;
    }
    // The size can be normal again while the frame is still the zoomed one, so the margins
    // remembered from then stay refused.
    return ZoomedMargins == margins;
}

void TOuterSize::Apply(const QMargins &margins)
{
    AppliedMargins = margins;
    const QSize client = Outer.shrunkBy(margins);
    if (Fixed) {
        Window->setFixedSize(client);
    } else {
        Window->setMinimumSize(MinimumOuter.shrunkBy(margins));
        Window->resize(client);
    }
    CompositorSizes::Send(Window, MinimumOuter, Fixed);
}
