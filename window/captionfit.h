// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPushButton;

// Room for a button's caption in the font the button has, which grows with
// the desktop's font settings while the windows keep their designed sizes.
namespace CaptionFit {

// The caption's line whole, with the focus ring (TFocusStyle) and a pixel
// on either side of it clear of the letters.
QSize Needed(const QPushButton *button);

// `designed` where the caption fits it; otherwise grown around its centre,
// no more than the caption needs.
QRect Grown(const QPushButton *button, const QRect &designed);

} // namespace CaptionFit
