// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "outersize.h"

namespace WindowStyle {

// The windows were designed for "MS Sans Serif" at 8 points; a sans-serif
// face of the same widths stands in for it where it is not installed.
inline QFont FormFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

// Places a window in the middle of the primary screen.
inline void CentreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

// A modal dialog of fixed outer size in the designed face.
inline void SetUpDialog(QDialog *dialog, const QString &name, const QString &title, QSize outer)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setFont(FormFont());
    dialog->setModal(true);
    new TOuterSize(dialog, outer);
}

} // namespace WindowStyle
