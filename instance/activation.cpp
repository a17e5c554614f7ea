// SPDX-License-Identifier: GPL-3.0-or-later
#include "activation.h"

#include <QGuiApplication>

#include <utility>

namespace {
const char TokenVariable[] = "XDG_ACTIVATION_TOKEN";
}

TActivation::TActivation(std::function<void()> raise, bool wayland, QObject *parent)
    : QObject(parent), RaiseWindow(std::move(raise)), Wayland(wayland)
{
    Later.setSingleShot(true);
    connect(&Later, &QTimer::timeout, this, &TActivation::Raise);
}

bool TActivation::OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void TActivation::Request(const QByteArray &activationToken)
{
    // The newest token is the one the compositor most likely still honours.
    if (!activationToken.isEmpty())
        Token = activationToken;
    if (Later.isActive())
        return;
    const qint64 since = SinceRaise.isValid() ? SinceRaise.elapsed() : MinIntervalMs;
    if (since >= MinIntervalMs)
        Raise();
    else
        Later.start(int(MinIntervalMs - since));
}

void TActivation::Raise()
{
    const QByteArray token = std::exchange(Token, QByteArray());
    const bool useToken = Wayland && !token.isEmpty();
    if (useToken)
        qputenv(TokenVariable, token);
    RaiseWindow();
    // The toolkit takes it while it activates the window; whatever is left
    // is no longer good for anything.
    if (useToken)
        qunsetenv(TokenVariable);
    SinceRaise.start();
}
