// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QMargins>
#include <QObject>
#include <QSize>

class QWidget;

// Gives a window its designed size with the window manager's frame
// included. On X11 the frame is known only some time after the first
// showing, so the size is applied again whenever the frame's margins
// change; with no window manager the client area is the whole window.
//
// A fixed window keeps the size for good. A resizable one gets it until the
// user resizes it: after that a new frame no longer changes its size; its
// smallest outer size follows every new frame.
//
// Only the normal frame counts. A maximised or full-screen window has a
// frame of its own (openbox drops the side borders), and the toolkit learns
// of the window's new state, its new geometry and its new frame one at a
// time: coming back from maximised, the window is for a moment normal but
// as large as the screen, or back at its size while the toolkit still tells
// the maximised frame. Taken for the normal frame, that frame would make
// the window wider than it went.
class TOuterSize : public QObject {
public:
    // A window of fixed size.
    TOuterSize(QWidget *window, QSize outer);
    // A resizable window, never smaller than `minimumOuter`.
    TOuterSize(QWidget *window, QSize outer, QSize minimumOuter);

    // The margins of the frame around the client area, as now known.
    static QMargins FrameMargins(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The frame as the toolkit tells it now; tests tell their own.
    virtual QMargins CurrentMargins() const { return FrameMargins(Window); }

private:
    void Apply(const QMargins &margins);
    // Whether what is seen now may be a maximised or full-screen frame.
    bool Zoomed(const QMargins &margins);

    QWidget *Window;
    QSize Outer;
    QSize MinimumOuter;
    bool Fixed;
    bool Applied = false;
    QMargins AppliedMargins;
    // The window's size while last maximised or full screen, until it has
    // another; and the last frame seen then that was not the normal one.
    std::optional<QSize> ZoomedSize;
    std::optional<QMargins> ZoomedMargins;
};
