// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QPushButton>

#include "window/board.h"
#include "window/mainform.h"

// The main window's parts, found as a screen reader finds them: by their
// object names.
inline TBoard &BoardOf(const TMainForm &form) { return *form.findChild<TBoard *>(QStringLiteral("Board")); }

inline QAction *MenuItem(const TMainForm &form, const char *name)
{
    return form.findChild<QAction *>(QLatin1String(name));
}
