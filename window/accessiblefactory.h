// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// Installs an accessibility factory, once however often it is asked: each
// module installs the one for its own widgets.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);
