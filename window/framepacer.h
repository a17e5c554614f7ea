// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Holds a window's repaints until the display asks for its next frame, on a
// display that says when it wants one (a Wayland compositor, through its
// frame callbacks, which pace QWindow::requestUpdate). Elsewhere it does
// nothing and the toolkit repaints as it always did.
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

    // `widget` is the one whose window is paced; `beforeFrame` is called
    // before every paint of that window while paced, with the frame's or
    // another's (an expose), to mark what its owner held back for it.
    TFramePacer(QWidget &widget, std::function<void()> beforeFrame);

    // Whether repaints wait for the display's frames: under Wayland, or
    // while a frame source is set.
    static bool Paced();
    // Process-wide; nullptr goes back to the display's own frames.
    static void SetFrameSource(TFrameSource *source);

    // Something was held back for the next frame: asks for one unless
    // asked already. Call only while Paced().
    void Hold();
    // The display's frame: what waited for it is painted and shown.
    void Frame();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    bool FrameRequested = false;
    // The toolkit's own repaint request, let through at the frame.
    bool Passing = false;
};
