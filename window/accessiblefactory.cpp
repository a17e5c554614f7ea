// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblefactory.h"

#include <QList>

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    // Kept between calls and compared by function address, so each module's own Factory counts
    // separately.
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}
