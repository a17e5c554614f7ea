// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The toolkit's style with a keyboard focus that shows: a focused button
// gets a solid ring two pixels wide inside its frame, dark on its light face,
// where the style alone draws a faint one-pixel line.
class TFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    // The ring's colour and width.
    static QColor RingColour() { return QColor(0, 0, 0); }
    static constexpr int RingWidth = 2;
};
