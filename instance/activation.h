// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

class QWidget;

// Brings the running copy's window forward when later starts ask.
//
// Each request carries the platform data of org.freedesktop.Application,
// which holds the start's activation token when it had one. On Wayland the
// token lets the compositor give the window the focus; the toolkit takes it
// from XDG_ACTIVATION_TOKEN when it activates a window. So the token is put
// there for the raise it came with and taken away at once after it, never
// left for a program the game starts (the help viewer) to inherit. On X11 a
// start's id carries the time of the user's action that started it, which
// the raise gives the window manager so that it lets the window come
// forward.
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

    void Request(const QVariantMap &platformData);

    static bool OnWayland();
    // The token a request's platform data holds for this platform.
    static QByteArray Token(const QVariantMap &platformData, bool wayland);
    // The game's own start token, in the variables the desktop starts it
    // with, is used by its first window when it is shown (on Wayland the
    // window asks to be activated with it); then they go, so that nothing
    // the game starts inherits them.
    static void ForgetStartToken(QWidget &firstWindow);

private:
    void Raise();

    std::function<void()> RaiseWindow;
    bool Wayland;
    QByteArray Token_;
    QElapsedTimer SinceRaise;
    QTimer Later;
};
