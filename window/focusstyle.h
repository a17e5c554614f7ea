// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The toolkit's style with a keyboard focus that shows: a focused button
// gets a solid ring two pixels wide inside its frame, dark on its light face,
// where the style alone draws a faint one-pixel line; a focused text box
// gets the same ring in place of its frame.
class TFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    // A text box's frame is at least as wide as the ring, which covers it.
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    // The ring's colour and width, and how far inside a button's edge it
    // lies.
    static QColor RingColour() { return QColor(0, 0, 0); }
    static constexpr int RingWidth = 2;
    static constexpr int RingInset = 2;
};
