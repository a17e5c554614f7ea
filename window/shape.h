// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// A part of the board: a disk, a spindle or the base, a filled rectangle
// with an outline. The board paints it; the part knows its place, its look
// and what a screen reader finds of it (a graphic with a name and a
// description, an object of its own among the board's children). Any change
// repaints only the board's pixels it touches.
//
// It is no widget of its own: moving one among twenty sibling widgets cost
// every animation step a recomputation of their clipping, and a screen
// reader an event for every step.
class TShape : public QObject {
    Q_OBJECT
public:
    // A part painted on `surface`, its parent (the board widget), hidden
    // and empty until it is placed and shown.
    TShape(QWidget *surface, const QString &accessibleName);

    QRect Rect() const { return Area; }
    void SetRect(const QRect &rect);
    // The same, where the board has moved the part's pixels itself.
    void SetRectMoved(const QRect &rect) { Area = rect; }
    bool IsShown() const { return Shown; }
    void SetShown(bool shown);

    QColor FillColor() const { return Fill; }
    void SetFillColor(const QColor &colour);
    QColor PenColor() const { return Pen; }
    // The outline: `width` logical pixels, or nought for the plain
    // outline, the outermost device pixel all round at any scale.
    int PenWidth() const { return Width; }
    void SetPen(const QColor &colour, int width = 0);

    QString Name() const { return AccessibleName; }
    QString Description() const { return AccessibleDescription; }
    // A change reaches a screen reader as the part's own event; the same
    // text again sends nothing.
    void SetDescription(const QString &description);

    // Paints the part where it stands, in the board's coordinates;
    // `devicePixel` is one pixel of the painter's device, in logical pixels.
    void Paint(QPainter &painter, qreal devicePixel) const;

private:
    void Repaint(const QRect &rect) const;

    // The widget the part is painted on and repaints.
    QWidget &Surface;
    QRect Area;
    bool Shown = false;
    QColor Fill = Qt::white;
    QColor Pen = Qt::black;
    int Width = 0;
    QString AccessibleName;
    QString AccessibleDescription;
};
