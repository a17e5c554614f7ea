// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include <QPainter>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{
    // Every pixel is painted, yet the shapes are deliberately not marked
    // opaque: Qt would then work out the union of all opaque shapes again
    // after every 5-pixel step, which costs more than filling the board's
    // background behind one small disk.
}

void TShape::SetFillColor(const QColor &colour)
{
    if (Fill == colour)
        return;
    Fill = colour;
    update();
}

void TShape::SetPenColor(const QColor &colour)
{
    if (Pen == colour)
        return;
    Pen = colour;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    // The outline is the outermost device pixel all round, at any scale: the
    // whole shape is filled with it, then the inside, one device pixel in,
    // with the fill. A pen of one logical pixel would fall between device
    // pixels at fractional scales and leave a fringe of fill outside it.
    QPainter painter(this);
    const qreal pixel = 1.0 / painter.device()->devicePixelRatioF();
    const QRectF all(rect());
    painter.fillRect(all, Pen);
    painter.fillRect(all.adjusted(pixel, pixel, -pixel, -pixel), Fill);
}
