// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include <QAccessible>
#include <QPainter>
#include <QWidget>

TShape::TShape(QWidget *surface, const QString &accessibleName)
    : QObject(surface), Surface(*surface), AccessibleName(accessibleName)
{
}

void TShape::SetRect(const QRect &rect)
{
    if (rect == Area)
        return;
    const QRect old = Area;
    Area = rect;
    if (!Shown)
        return;
    // A step of a flight overlaps its last place: one rectangle round both
    // costs the repaint a few pixels and spares it the arithmetic of a
    // region of several.
    if (old.intersects(rect)) {
        Repaint(old.united(rect));
    } else {
        Repaint(old);
        Repaint(rect);
    }
}

void TShape::SetShown(bool shown)
{
    if (shown == Shown)
        return;
    Shown = shown;
    Repaint(Area);
    // As a widget's: a screen reader hears of parts that come and go on a
    // board it sees, not of those set up before.
    if (Surface.isVisible()) {
        QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

void TShape::SetFillColor(const QColor &colour)
{
    if (Fill == colour)
        return;
    Fill = colour;
    if (Shown)
        Repaint(Area);
}

void TShape::SetPen(const QColor &colour, int width)
{
    if (Pen == colour && Width == width)
        return;
    Pen = colour;
    Width = width;
    if (Shown)
        Repaint(Area);
}

void TShape::SetDescription(const QString &description)
{
    if (AccessibleDescription == description)
        return;
    AccessibleDescription = description;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TShape::Paint(QPainter &painter, qreal devicePixel) const
{
    // The outline is the outermost device pixel all round, at any scale: the
    // whole part is filled with it, then the inside, one device pixel in,
    // with the fill. A pen of one logical pixel would fall between device
    // pixels at fractional scales and leave a fringe of fill outside it.
    if (Fill == Pen && Fill.alpha() == 255) {
        // A spindle in the spindles' colour: one fill is outline and inside.
        painter.fillRect(Area, Fill);
        return;
    }
    const int whole = Width > 0 ? Width : devicePixel == 1 ? 1 : 0;
    if (whole) {
        // Whole logical pixels: the integer path, the same pixels for less.
        painter.fillRect(Area, Pen);
        painter.fillRect(Area.adjusted(whole, whole, -whole, -whole), Fill);
        return;
    }
    const QRectF all(Area);
    painter.fillRect(all, Pen);
    painter.fillRect(all.adjusted(devicePixel, devicePixel, -devicePixel, -devicePixel), Fill);
}

void TShape::Repaint(const QRect &rect) const
{
    if (!rect.isEmpty())
        Surface.update(rect);
}
