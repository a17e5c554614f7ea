// SPDX-License-Identifier: GPL-3.0-or-later
#include "readyevents.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <glib.h>

namespace ReadyEvents {

namespace {

// The toolkit's GLib event loop runs the main thread on GLib's default
// context; any other loop (QT_NO_GLIB, say) is never asked.
bool OnGLibLoop()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return false;
    static const QAbstractEventDispatcher *known = nullptr;
    static bool glib = false;
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher != known) {
        known = dispatcher;
        glib = dispatcher && dispatcher->inherits("QEventDispatcherGlib");
    }
    return glib;
}

} // namespace

bool Any()
{
    if (!OnGLibLoop())
        return true;
    GMainContext *context = g_main_context_default();
    if (!g_main_context_acquire(context))
        return true;
    // Every source says in its prepare step whether it is ready without a
    // poll; the ones it marks ready stay marked for the pass that follows.
    gint priority = 0;
    const bool ready = g_main_context_prepare(context, &priority);
    g_main_context_release(context);
    return ready;
}

} // namespace ReadyEvents
