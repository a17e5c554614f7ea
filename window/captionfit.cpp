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
    // The mnemonic flag keeps the ampersand that marks a shortcut key out of the measured width.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return text + QSize(2 * Clear, 2 * Clear);
}

QRect Grown(const QPushButton *button, const QRect &designed)
{
    // Each dimension takes the larger value: a designed 60 by 20 that needs 70 by 18 becomes 70 by
    // 20.
    QRect rect(QPoint(), designed.size().expandedTo(Needed(button)));
    rect.moveCenter(designed.center());
    return rect;
}

bool EvenDigits(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero)
            return false;
    return true;
}

bool OnlyDigitsDiffer(const QString &before, const QString &after)
{
    if (before.size() != after.size())
        return false;
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    for (qsizetype i = 0; i < before.size(); ++i)
        if (before[i] != after[i] && (!digit(before[i]) || !digit(after[i])))
            return false;
    return true;
}

void TFittedLabel::SetText(const QString &text)
{
    Label->setText(text);
    // While hidden, the label keeps its old size and the record of it, which the next text set
    // while shown is checked against.
    if (!Label->isVisible())
        return;
    const QFont &font = Label->font();
    // A label resized elsewhere fails the size test and is laid out again; 199 to 200 skips the
    // layout only with even digits.
    if (Label->size() == SizedSize && font == SizedFont && OnlyDigitsDiffer(SizedText, text)
        && (SizedText == text || SizedFontEvenDigits)) {
        SizedText = text;
        return;
    }
    Label->adjustSize();
    SizedText = text;
    // The size is invalid until the first sizing, so the digits get measured even when the label's
    // font equals the default one.
    if (font != SizedFont || !SizedSize.isValid()) {
        SizedFont = font;
        SizedFontEvenDigits = EvenDigits(font);
    }
    SizedSize = Label->size();
}

} // namespace CaptionFit
