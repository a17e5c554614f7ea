// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionfit.h"

#include <QFontMetricsF>
#include <QLabel>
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

namespace {

bool EvenDigits(const QFont &font)
{
    // Asked once a move with the same font: the answer is kept for it.
    static QFont known;
    static bool even = false;
    static bool asked = false;
    if (!asked || font != known) {
        const QFontMetricsF metrics(font);
        const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
        even = true;
        for (char digit = '1'; digit <= '9'; ++digit)
            even = even && metrics.horizontalAdvance(QLatin1Char(digit)) == zero;
        known = font;
        asked = true;
    }
    return even;
}

} // namespace

bool SameWidth(const QFont &font, const QString &before, const QString &after)
{
    if (before.size() != after.size())
        return false;
    bool digitsDiffer = false;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        if (!digit(before[i]) || !digit(after[i]))
            return false;
        digitsDiffer = true;
    }
    return !digitsDiffer || EvenDigits(font);
}

void TFittedLabel::SetText(const QString &text)
{
    Label->setText(text);
    if (!Label->isVisible())
        return;
    const QFont &font = Label->font();
    if (Label->size() == SizedSize && font == SizedFont && SameWidth(font, SizedText, text)) {
        SizedText = text;
        return;
    }
    Label->adjustSize();
    SizedText = text;
    SizedFont = font;
    SizedSize = Label->size();
}

} // namespace CaptionFit
