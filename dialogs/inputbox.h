// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The settings commands' question: a caption, a prompt and a line of text.
// OK gives back what was typed; Cancel or closing the box gives back
// `value`, the text the box was opened with; `accepted`, when given, says
// which it was.
QString InputBox(QWidget *parent, const QString &caption, const QString &prompt, const QString &value,
                 bool *accepted = nullptr);

// The width a box needs so that neither its title nor its prompt is cut.
int InputBoxWidth(const QWidget *parent, const QString &caption, const QString &prompt);
