// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusstyle.h"

#include <QPainter>
#include <QStyleOption>

void TFocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus))
        return;
    // Just inside the frame, on the face: black on the light face is far
    // above 3:1, and so is the face around it against the ring.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(RingColour(), RingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(option->rect).adjusted(3, 3, -3, -3);
    painter->drawRect(ring);
    painter->restore();
}
