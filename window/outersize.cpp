// SPDX-License-Identifier: GPL-3.0-or-later
#include "outersize.h"

#include "compositorsizes.h"

#include <QEvent>
#include <QWidget>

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
        // A maximised or full-screen window has a frame of its own (openbox
        // drops the side borders); only the normal frame sets the sizes, or
        // the window would come back from maximised wider than it went.
        if (Window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            break;
        const QMargins margins = FrameMargins(Window);
        if (margins == AppliedMargins)
            break;
        // A resizable window that the user has sized keeps that size.
        const QSize designedClient = Outer.shrunkBy(AppliedMargins);
        if (Fixed || Window->size() == designedClient) {
            Apply(margins);
        } else {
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
