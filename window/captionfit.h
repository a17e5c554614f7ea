// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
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

// Whether the font's ten digits are all equally wide, as most fonts make
// them, for tables.
bool EvenDigits(const QFont &font);
// Whether `after` is `before` but for digits 0 to 9 in the same places. In
// a font with even digits it is then exactly as wide, without a layout.
bool OnlyDigitsDiffer(const QString &before, const QString &after);

// Keeps a label as large as its text, as QLabel::adjustSize does, sparing
// the text layout where a new text is only a new number: the move counter
// changes with every move, at full speed hundreds of times a second, and
// sizing it cost as much as painting it.
class TFittedLabel {
public:
    explicit TFittedLabel(QLabel *label) : Label(label) {}

    // Sets the text; a shown label is sized to it.
    void SetText(const QString &text);

private:
    QLabel *Label;
    // What this sized the label to last, and for which text and font.
    QString SizedText;
    QFont SizedFont;
    bool SizedFontEvenDigits = false;
    QSize SizedSize;
};

} // namespace CaptionFit
