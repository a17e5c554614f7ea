// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QBasicTimer>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Holds a window's repaints until the display asks for its next frame, on a
// display that composites the windows: a Wayland compositor, whose frame
// callbacks pace QWindow::requestUpdate, or an X server while a compositing
// manager runs, where the frames are the screen's refreshes, kept by a
// timer (the toolkit's own requestUpdate on X is a fixed 5 ms timer, far
// more often than a screen shows). Elsewhere, a plain X server among them,
// it holds nothing and the toolkit repaints as it always did.
//
// On X the compositing manager is the owner of the _NET_WM_CM_S<screen>
// selection, which the toolkit follows; it is looked at again every few
// steps, whenever no frame is awaited, so one started or stopped while the
// game runs is followed too.
//
// Under a compositor every repaint is a new buffer committed to it, which
// it composites, however many come within one refresh: at full animation
// speed a disk's flight is many steps a frame, all but the last never seen.
// While paced, the window's repaints, the toolkit's own included, wait for
// the frame and are then painted and shown together, once: whatever was
// marked for repaint meanwhile, as it stands at the frame.
class TFramePacer : public QObject {
public:
    // What stands in for the display's frames where the platform has none,
    // for tests on the offscreen platform: it is told when a frame is asked
    // for and answers, whenever it likes, with Frame().
    class TFrameSource {
    public:
        virtual ~TFrameSource() = default;
        virtual void Request(TFramePacer &pacer) = 0;
    };

    // The display as the pacer finds it: the toolkit's platform in the
    // program. A test puts in its own to take the X server's and the
    // compositor's paths on the offscreen platform, on a clock of its own.
    class TPlatform {
    public:
        enum class TKind { Other, Wayland, X };
        virtual ~TPlatform() = default;
        virtual TKind Kind() = 0;
        // On X: whether a compositing manager runs now.
        virtual bool CompositingManager() = 0;
        // A monotonic clock, in nanoseconds.
        virtual qint64 Now() = 0;
        // On X: `timer` is to time out for `object` in `ms` milliseconds.
        virtual void StartTimer(QBasicTimer &timer, int ms, QObject &object) = 0;
        // Under Wayland: asks the compositor for `window`'s next frame,
        // answered with an UpdateRequest to it.
        virtual void RequestUpdate(QWindow &window) = 0;
    };
    // Process-wide, set before any pacer is made; nullptr goes back to the
    // toolkit's.
    static void SetPlatform(TPlatform *platform);

    // `widget` is the one whose window is paced; `beforeFrame` is called
    // before every paint of that window while paced, with the frame's or
    // another's (an expose), to mark what its owner held back for it.
    TFramePacer(QWidget &widget, std::function<void()> beforeFrame);
    ~TFramePacer() override;

    // Whether repaints wait for the display's frames: under Wayland, on X
    // with a compositing manager, or while a frame source is set.
    static bool Paced();
    // Process-wide; nullptr goes back to the display's own frames.
    static void SetFrameSource(TFrameSource *source);

    // Something was held back for the next frame: asks for one unless
    // asked already. Call only while Paced().
    void Hold();
    // Whether what is asked now may be shown at once, the usual way, as
    // this frame: on X, when no frame is awaited and the last was at least
    // a refresh interval ago (so a step at a long delay costs what it does
    // on a plain X server). Counts it as a frame when it may.
    bool FrameNow();
    // The display's frame: what waited for it is painted and shown.
    void Frame();

    // On X, how long a frame asked for `sinceLast` after the last one
    // waits, with frames `interval` apart: the first after a pause is shown
    // at once, the rest at most once an interval.
    static qint64 FrameWait(qint64 sinceLast, qint64 interval);
    // The frames' interval in nanoseconds for a screen of `rate` hertz; a
    // screen that says nothing likely is taken for 60.
    static qint64 FrameInterval(qreal rate);
    // On X, whether a compositing manager runs is looked at again every so
    // many calls of Paced().
    static constexpr int CompositingCheckEvery = 32;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // Watches the widget's window and its handle from now on (once each).
    void Attach();
    void RequestFrame();
    // Marks everything held back, then lets the toolkit paint and show it.
    void Show();

    QWidget &Widget;
    std::function<void()> BeforeFrame;
    QPointer<QWidget> Window;
    QPointer<QWindow> Handle;
    void SetFrameRequested(bool requested);

    bool FrameRequested = false;
    // On X: the screen's refreshes, and when the last frame was shown.
    QBasicTimer FrameTimer;
    std::optional<qint64> LastFrame;
    // The toolkit's own repaint request, let through at the frame.
    bool Passing = false;
};
