// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionfit.h"

#include <QPushButton>

#include "focusstyle.h"

namespace CaptionFit {

QSize Needed(const QPushButton *button)
{
    constexpr int Clear = TFocusStyle::RingInset + TFocusStyle::RingWidth + 1;
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return text + QSize(2 * Clear, 2 * Clear);
}

QRect Grown(const QPushButton *button, const QRect &designed)
{
    QRect rect(QPoint(), designed.size().expandedTo(Needed(button)));
    rect.moveCenter(designed.center());
    return rect;
}

} // namespace CaptionFit
