// SPDX-License-Identifier: GPL-3.0-or-later
#include "compositorsizes.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"

void CompositorSizes::Send(QWidget *window, QSize minimumOuter, bool fixed)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QWindow *handle = window->windowHandle();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!handle || !native)
        return;
    // There is no top-level surface before the window is first shown; the
    // toolkit's first limits are right then, as no decorations exist yet.
    auto *toplevel = static_cast<xdg_toplevel *>(native->nativeResourceForWindow("xdg_toplevel", handle));
    if (!toplevel)
        return;
    // In the surface's own units, which a scale factor set for the toolkit
    // alone (QT_SCALE_FACTOR) enlarges.
    const QSize size = QHighDpi::toNativePixels(minimumOuter, handle);
    xdg_toplevel_set_min_size(toplevel, size.width(), size.height());
    if (fixed)
        xdg_toplevel_set_max_size(toplevel, size.width(), size.height());
    // The limits take effect with the surface's next commit: the next frame.
    window->update();
}
