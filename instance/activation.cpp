// SPDX-License-Identifier: GPL-3.0-or-later
#include "activation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

#include <utility>

namespace {

const char TokenVariable[] = "XDG_ACTIVATION_TOKEN";
const char StartupIdVariable[] = "DESKTOP_STARTUP_ID";

// The time of the user's action in a start's id ("..._TIME<time>"), given
// to the X connection as the time of the latest user action, which the
// request to activate the window then carries.
void UseStartTime(const QByteArray &startupId)
{
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("_TIME(\\d+)$")).match(QString::fromLatin1(startupId));
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!time.hasMatch() || !native || !QGuiApplication::primaryScreen())
        return;
    const quint32 timestamp = time.captured(1).toUInt();
    using TSetTime = void (*)(QScreen *, quint32);
    for (const char *resource : {"setappusertime", "setapptime"}) {
        if (auto set = reinterpret_cast<TSetTime>(reinterpret_cast<void *>(native->nativeResourceFunctionForIntegration(resource))))
            set(QGuiApplication::primaryScreen(), timestamp);
    }
}

// Watches the first window until it is shown. On X11 the toolkit has taken
// the start id already; on Wayland the toolkit's showing leaves the token
// unused, so the window asks to be activated with it.
class TStartTokenDrop : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // After whatever the toolkit does on this showing.
            QTimer::singleShot(0, watched, [window = static_cast<QWidget *>(watched)] {
                if (TActivation::OnWayland() && qEnvironmentVariableIsSet(TokenVariable))
                    window->activateWindow();
                qunsetenv(TokenVariable);
                qunsetenv(StartupIdVariable);
            });
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

TActivation::TActivation(std::function<void()> raise, bool wayland, QObject *parent)
    : QObject(parent), RaiseWindow(std::move(raise)), Wayland(wayland)
{
    Later.setSingleShot(true);
    connect(&Later, &QTimer::timeout, this, &TActivation::Raise);
}

bool TActivation::OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

QByteArray TActivation::Token(const QVariantMap &platformData, bool wayland)
{
    // A launcher on Wayland may give its token under the X11 name alone.
    const QString wanted = wayland ? QStringLiteral("activation-token") : QStringLiteral("desktop-startup-id");
    const QString other = QStringLiteral("desktop-startup-id");
    QByteArray token = platformData.value(wanted).toString().toUtf8();
    if (token.isEmpty() && wayland)
        token = platformData.value(other).toString().toUtf8();
    return token;
}

void TActivation::ForgetStartToken(QWidget &firstWindow) { firstWindow.installEventFilter(new TStartTokenDrop(&firstWindow)); }

void TActivation::Request(const QVariantMap &platformData)
{
    // The newest token is the one the compositor most likely still honours.
    const QByteArray token = Token(platformData, Wayland);
    if (!token.isEmpty())
        Token_ = token;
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
    const QByteArray token = std::exchange(Token_, QByteArray());
    const bool useToken = Wayland && !token.isEmpty();
    if (useToken)
        qputenv(TokenVariable, token);
    else if (!token.isEmpty())
        UseStartTime(token);
    RaiseWindow();
    // The toolkit takes it while it activates the window; whatever is left
    // is no longer good for anything.
    if (useToken)
        qunsetenv(TokenVariable);
    SinceRaise.start();
}
