// SPDX-License-Identifier: GPL-3.0-or-later
#include "framepacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

TFramePacer::TFrameSource *Source = nullptr;

bool OnWayland()
{
    static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return wayland;
}

} // namespace

TFramePacer::TFramePacer(QWidget &widget, std::function<void()> beforeFrame)
    : QObject(&widget), Widget(widget), BeforeFrame(std::move(beforeFrame))
{
    // Paced from the window's first paint on; elsewhere nothing watches
    // anything, so the toolkit's path costs what it did.
    if (OnWayland())
        widget.installEventFilter(this);
}

bool TFramePacer::Paced() { return Source || OnWayland(); }

void TFramePacer::SetFrameSource(TFrameSource *source) { Source = source; }

void TFramePacer::Hold()
{
    Attach();
    RequestFrame();
}

void TFramePacer::Frame()
{
    if (!FrameRequested)
        return;
    FrameRequested = false;
    Show();
}

bool TFramePacer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &Widget)
            Attach();
        break;
    case QEvent::UpdateRequest:
        if (watched == Window && !Passing && Paced()) {
            // The toolkit would paint and show what is marked now, a new
            // buffer for the compositor each time: it waits for the frame.
            RequestFrame();
            return true;
        }
        if (watched == Handle && FrameRequested && !Source) {
            // The frame asked for. The window's own answer to it would be a
            // repaint of all of it.
            FrameRequested = false;
            Show();
            return true;
        }
        break;
    case QEvent::Expose:
        // The toolkit paints and shows what is marked at once: what is held
        // back goes with it, never a part of the window without the rest.
        if (watched == Handle && Paced())
            BeforeFrame();
        break;
    default:
        break;
    }
    return false;
}

void TFramePacer::Attach()
{
    QWidget *window = Widget.window();
    if (window != Window) {
        if (Window)
            Window->removeEventFilter(this);
        Window = window;
        window->installEventFilter(this);
    }
    QWindow *handle = window->windowHandle();
    if (handle != Handle) {
        if (Handle)
            Handle->removeEventFilter(this);
        Handle = handle;
        if (handle)
            handle->installEventFilter(this);
        // A request made of another window is never answered.
        FrameRequested = false;
    }
}

void TFramePacer::RequestFrame()
{
    if (FrameRequested)
        return;
    if (Source) {
        FrameRequested = true;
        Source->Request(*this);
        return;
    }
    if (!Handle) {
        // No window to ask yet: nothing paced to wait for.
        Show();
        return;
    }
    FrameRequested = true;
    Handle->requestUpdate();
}

void TFramePacer::Show()
{
    BeforeFrame();
    if (!Window)
        return;
    Passing = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(Window, &request);
    Passing = false;
}
