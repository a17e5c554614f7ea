// SPDX-License-Identifier: GPL-3.0-or-later
#include "instanceguard.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include "puzzle/translation.h"

namespace {

// What the guard reports is printed before the toolkit, and its translators,
// exist; it goes through the core's translation, which the program sets up
// for the terminal first.
QString Said(const char *source) { return QString::fromStdString(Translation::Translate("TInstanceGuard", source)); }

// Whether a process is stopped (by a signal or a debugger), as the kernel
// tells: such a copy will not answer however long one waits.
bool IsStopped(uint pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid == 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    // "PID (NAME) STATE ...", where the name may hold anything.
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    const char state = nameEnd >= 0 && nameEnd + 2 < line.size() ? line.at(nameEnd + 2) : '?';
    return state == 'T' || state == 't';
}

} // namespace

TInstanceGuard::TInstanceGuard(const QDBusConnection &bus, QObject *parent) : QObject(parent), Bus(bus) {}

TInstanceGuard::~TInstanceGuard()
{
    // A guard ends with its process but in tests, where the bus lives on.
    if (Owner)
        Bus.unregisterService(QLatin1String(ServiceName));
    if (Bus.isConnected())
        Bus.unregisterObject(QLatin1String(ObjectPath));
}

bool TInstanceGuard::SessionBusExpected()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // Where the bus library looks without the address: the bus of the
    // user's session, a socket of the user's own.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat info {};
    return !runtime.isEmpty() && ::lstat(QFile::encodeName(runtime + QStringLiteral("/bus")).constData(), &info) == 0
           && S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid();
}

QVariantMap TInstanceGuard::StartPlatformData()
{
    QVariantMap data;
    if (!qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN"))
        data.insert(QStringLiteral("activation-token"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
    if (!qEnvironmentVariableIsEmpty("DESKTOP_STARTUP_ID"))
        data.insert(QStringLiteral("desktop-startup-id"), qEnvironmentVariable("DESKTOP_STARTUP_ID"));
    return data;
}

TInstanceGuard::TRole TInstanceGuard::Initialise(const QVariantMap &platformData)
{
    if (!Bus.isConnected()) {
        // Asked only when it is there: the bus library would otherwise try
        // to start one of its own for the X display.
        if (!SessionBusExpected())
            return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "no session bus: DBUS_SESSION_BUS_ADDRESS is not set, and XDG_RUNTIME_DIR holds none")));
        Bus = QDBusConnection::sessionBus();
        if (!Bus.isConnected())
            return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "cannot connect to the session bus (%1)")).arg(Bus.lastError().message()));
    }
    // Answering before owning the name: a call may come the moment we do.
    Bus.registerObject(QLatin1String(ObjectPath), this, QDBusConnection::ExportScriptableSlots);

    // A copy that owned the name but ended while we asked it leaves the
    // name to be taken anew; a few times at most.
    const QString name = QLatin1String(ServiceName);
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Never queued behind the owner, and the owner is never replaced.
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned = Bus.interface()->registerService(
            name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!owned.isValid())
            return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "cannot listen on %1 (%2)")).arg(name, owned.error().message()));
        if (owned.value() == QDBusConnectionInterface::ServiceRegistered) {
            Owner = true;
            return TRole::FirstCopy;
        }
        QString error;
        switch (CallActivate(platformData, error)) {
        case TCall::Answered:
            Bus.unregisterObject(QLatin1String(ObjectPath));
            return TRole::LaterCopy;
        case TCall::NoOwner:
            continue;
        case TCall::Silent:
            return NotAnswering(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "a running copy holds %1 but does not answer; not starting another")).arg(name));
        case TCall::Refused:
            return NotAnswering(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "%1 is held by a program that does not answer as Spindrel (%2); not starting another")).arg(name, error));
        }
    }
    return NotAnswering(Said("a running copy holds %1 but does not answer; not starting another").arg(name));
}

// Never started by the bus: a copy that has just ended is no reason to
// start one, this start runs itself.
TInstanceGuard::TCall TInstanceGuard::CallActivate(const QVariantMap &platformData, QString &error)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(ServiceName), QLatin1String(ObjectPath),
                                                       QLatin1String(Interface), QStringLiteral("Activate"));
    call << platformData;
    call.setAutoStartService(false);
    const QDeadlineTimer starting(Patience.StartingMs);
    QDBusMessage reply = Bus.call(call, QDBus::Block, Patience.CallMs);
    // A copy that runs but is not in its event loop yet gets the rest of
    // its time to start; a stopped one none.
    if (reply.type() == QDBusMessage::ErrorMessage && QDBusError(reply).type() == QDBusError::NoReply
        && !IsStopped(Bus.interface()->servicePid(QLatin1String(ServiceName)).value()) && !starting.hasExpired())
        reply = Bus.call(call, QDBus::Block, int(qMax<qint64>(1, starting.remainingTime())));
    if (reply.type() == QDBusMessage::ReplyMessage)
        return TCall::Answered;
    switch (QDBusError(reply).type()) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return TCall::Silent;
    case QDBusError::ServiceUnknown:
        return TCall::NoOwner;
    default:
        error = reply.errorName();
        return TCall::Refused;
    }
}

TInstanceGuard::TRole TInstanceGuard::Unguarded(const QString &why)
{
    ProblemText = Said(QT_TRANSLATE_NOOP("TInstanceGuard", "only one copy should run, but the guard is off: %1")).arg(why);
    return TRole::Unguarded;
}

TInstanceGuard::TRole TInstanceGuard::NotAnswering(const QString &why)
{
    if (Bus.isConnected())
        Bus.unregisterObject(QLatin1String(ObjectPath));
    ProblemText = why;
    return TRole::NotAnswering;
}

void TInstanceGuard::Activate(const QVariantMap &platformData) { emit ActivationRequested(platformData); }

void TInstanceGuard::Open(const QStringList &, const QVariantMap &)
{
    if (calledFromDBus())
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("Spindrel opens no documents"));
}

void TInstanceGuard::ActivateAction(const QString &actionName, const QVariantList &, const QVariantMap &)
{
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Spindrel has no action \"%1\"").arg(actionName));
}
