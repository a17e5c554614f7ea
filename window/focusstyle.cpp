// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusstyle.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

namespace {

// A solid ring of the focus colour just inside `rect`.
void DrawRing(QPainter *painter, const QRect &rect, int inset)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(TFocusStyle::RingColour(), TFocusStyle::RingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A pen of even width is centred on the line, so the line runs one
    // pixel further in than the ring's outer edge.
    const int middle = inset + TFocusStyle::RingWidth / 2;
    painter->drawRect(QRectF(rect).adjusted(middle, middle, -middle, -middle));
    painter->restore();
}

} // namespace

void TFocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    if (element == CE_PushButton) {
        // Just inside the frame, on the face: black on the light face is far
        // above 3:1, and so is the face around it against the ring.
        DrawRing(painter, option->rect, RingInset);
    } else if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea *>(widget)) {
        // A text box: the ring takes the place of its frame, the only part
        // of it not covered by the text. Its caret alone is too thin a sign.
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (frame && frame->frameShape != QFrame::NoFrame)
            DrawRing(painter, option->rect, 0);
    }
}

int TFocusStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea *>(widget))
        return qMax(value, RingWidth);
    return value;
}
