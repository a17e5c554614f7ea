// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Brings the running copy's window forward when later starts ask.
//
// On Wayland a start's activation token lets the compositor give the
// window the focus; the toolkit takes the token from XDG_ACTIVATION_TOKEN
// when it activates a window. So the token is put there for the raise it
// came with and taken away at once after it, never left for a program the
// game starts (the help viewer) to inherit. Elsewhere the token means
// nothing and is not used.
//
// Requests that come faster than one per MinIntervalMs are merged: the
// first raises at once, the rest make one raise when the interval is over,
// with the newest token, so that a flood of requests neither keeps the
// window busy nor piles up tokens.
class TActivation : public QObject {
public:
    static constexpr int MinIntervalMs = 250;

    // `raise` brings the window forward; `wayland`: whether the program runs
    // on Wayland (by default, as the application's platform says).
    explicit TActivation(std::function<void()> raise, bool wayland = OnWayland(), QObject *parent = nullptr);

    void Request(const QByteArray &activationToken);

    static bool OnWayland();

private:
    void Raise();

    std::function<void()> RaiseWindow;
    bool Wayland;
    QByteArray Token;
    QElapsedTimer SinceRaise;
    QTimer Later;
};
