// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

private:
    void Apply(const QMargins &margins);

    QWidget *Window;
    QSize Outer;
    QSize MinimumOuter;
    bool Fixed;
    bool Applied = false;
    QMargins AppliedMargins;
};
