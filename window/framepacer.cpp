// SPDX-License-Identifier: GPL-3.0-or-later
#include "framepacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <cmath>

namespace {

using TDisplay = TFramePacer::TPlatform::TKind;

// The toolkit's platform, as the program runs on it.
class TToolkitPlatform : public TFramePacer::TPlatform {
public:
    TKind Kind() override { return Display; }

    // Whether a compositing manager owns its selection for the primary
    // screen. The toolkit keeps that up to date from the X server's notices
    // (XFixes), so asking costs no round trip.
    bool CompositingManager() override
    {
        QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
        QScreen *screen = QGuiApplication::primaryScreen();
        return native && screen && native->nativeResourceForScreen(QByteArrayLiteral("compositingenabled"), screen);
    }

    qint64 Now() override { return Clock.nsecsElapsed(); }
    void StartTimer(QBasicTimer &timer, int ms, QObject &object) override
    {
        timer.start(ms, Qt::PreciseTimer, &object);
    }
    void RequestUpdate(QWindow &window) override { window.requestUpdate(); }

private:
    const TKind Display = [] {
        const QString name = QGuiApplication::platformName();
        if (name.startsWith(QLatin1String("wayland")))
            return TKind::Wayland;
        if (name == QLatin1String("xcb"))
            return TKind::X;
        return TKind::Other;
    }();
    QElapsedTimer Clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
};

TFramePacer::TPlatform *Chosen = nullptr;

TFramePacer::TPlatform &Platform()
{
    if (Chosen)
        return *Chosen;
    static TToolkitPlatform toolkit;
    return toolkit;
}

TDisplay DisplayKind() { return Platform().Kind(); }

TFramePacer::TFrameSource *Source = nullptr;
// Frames asked for and not yet shown, by any pacer: while there are some,
// whether frames are paced stays as it is.
int Awaited = 0;

// On X: whether a compositing manager runs, looked at again every so many
// steps, and only while no frame is awaited, so that nothing held back is
// ever left to the unpaced path.
struct TCompositing {
    std::optional<bool> Known;
    int Calls = 0;
};
TCompositing Compositing;

bool CompositedNow()
{
    if (!Compositing.Known)
        Compositing.Known = Platform().CompositingManager();
    if (++Compositing.Calls == TFramePacer::CompositingCheckEvery) {
        Compositing.Calls = 0;
        if (!Awaited)
            Compositing.Known = Platform().CompositingManager();
    }
    return *Compositing.Known;
}

qint64 WindowFrameInterval(const QWindow *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    return TFramePacer::FrameInterval(screen ? screen->refreshRate() : qreal()); // none: the usual
}

} // namespace

void TFramePacer::SetPlatform(TPlatform *platform)
{
    Chosen = platform;
    Compositing = {};
}

qint64 TFramePacer::FrameInterval(qreal rate)
{
    if (!(rate >= 20 && rate <= 500))
        rate = 60;
    return qint64(std::ceil(1e9 / rate));
}

TFramePacer::TFramePacer(QWidget &widget, std::function<void()> beforeFrame)
    : QObject(&widget), Widget(widget), BeforeFrame(std::move(beforeFrame))
{
    // Paced from the window's first paint on; elsewhere nothing watches
    // anything, so the toolkit's path costs what it did. On X the filters
    // let everything through at once while no compositing manager runs.
    if (DisplayKind() != TDisplay::Other)
        widget.installEventFilter(this);
}

TFramePacer::~TFramePacer() { SetFrameRequested(false); }

bool TFramePacer::Paced()
{
    if (Source)
        return true;
    switch (DisplayKind()) {
    case TDisplay::Wayland:
        return true;
    case TDisplay::X:
        return CompositedNow();
    case TDisplay::Other:
        break;
    }
    return false;
}

qint64 TFramePacer::FrameWait(qint64 sinceLast, qint64 interval)
{
    return std::clamp<qint64>(interval - sinceLast, 0, interval);
}

void TFramePacer::SetFrameSource(TFrameSource *source) { Source = source; }

void TFramePacer::Hold()
{
    Attach();
    RequestFrame();
}

bool TFramePacer::FrameNow()
{
    if (Source || DisplayKind() != TDisplay::X || FrameRequested)
        return false;
    const QWindow *window = Handle ? Handle.data() : Widget.window()->windowHandle();
    const qint64 now = Platform().Now();
    if (LastFrame && now - *LastFrame < WindowFrameInterval(window))
        return false;
    LastFrame = now;
    return true;
}

void TFramePacer::Frame()
{
    if (!FrameRequested)
        return;
    SetFrameRequested(false);
    LastFrame = Platform().Now();
    Show();
}

void TFramePacer::timerEvent(QTimerEvent *event)
{
    // The frame ends the request, and the request's end stops the timer.
    if (event->timerId() == FrameTimer.timerId())
        Frame();
}

void TFramePacer::SetFrameRequested(bool requested)
{
    if (requested != FrameRequested)
        Awaited += requested ? 1 : -1;
    FrameRequested = requested;
    if (!requested)
        FrameTimer.stop();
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
        if (watched == Handle && FrameRequested && !Source && DisplayKind() == TDisplay::Wayland) {
            // The frame asked for. The window's own answer to it would be a
            // repaint of all of it.
            SetFrameRequested(false);
            Show();
            return true;
        }
        break;
    case QEvent::Expose:
        // The toolkit paints and shows what is marked at once: what is held
        // back goes with it, never a part of the window without the rest.
        // (Of what it watches, only the window's handle is ever exposed.)
        if (Paced())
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
        SetFrameRequested(false);
    }
}

void TFramePacer::RequestFrame()
{
    if (FrameRequested)
        return;
    if (Source) {
        SetFrameRequested(true);
        Source->Request(*this);
        return;
    }
    if (!Handle) {
        // No window to ask yet: nothing paced to wait for.
        Show();
        return;
    }
    SetFrameRequested(true);
    if (DisplayKind() == TDisplay::X) {
        // Never within the screen's refresh interval of the last frame. A
        // wait of 0 still waits for the event loop: the step that asked has
        // yet to note where its disk now is.
        const qint64 interval = WindowFrameInterval(Handle);
        const qint64 since = LastFrame ? Platform().Now() - *LastFrame : interval;
        Platform().StartTimer(FrameTimer, int((FrameWait(since, interval) + 999999) / 1000000), *this);
        return;
    }
    Platform().RequestUpdate(*Handle);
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
