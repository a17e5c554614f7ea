// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include <QPainter>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{
    // Every pixel is painted, so the shapes are marked opaque. Qt then moves
    // a disk by copying its pixels and repaints only the strip it uncovers,
    // instead of repainting the board under the disk's old and new places.
    // Offscreen this costs a little (Qt works out the union of the opaque
    // shapes after every step), but on an X server the smaller repaint and
    // upload halve what each step costs the game and the server together
    // (make bench, paired against the unmarked shapes).
    setAttribute(Qt::WA_OpaquePaintEvent);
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
