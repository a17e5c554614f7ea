#include "shape.h"

#include <QPainter>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{
    // Every pixel is painted, so Qt need not clear behind us while disks fly.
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
    QPainter painter(this);
    painter.fillRect(rect(), Fill);
    painter.setPen(QPen(Pen, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
