#include "instanceguard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// How long a later copy keeps trying to reach a first copy that is still
// starting up.
constexpr int ConnectPatienceMs = 3000;
// How long a connection may take to say what it wants.
constexpr int RequestTimeoutMs = 2000;

// Only a copy run by the same user may bring us forward.
bool PeerIsSameUser(const QLocalSocket *socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

} // namespace

TInstanceGuard::TInstanceGuard(const QString &runtimeDirectory, QObject *parent)
    : QObject(parent)
    , Directory(runtimeDirectory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                           : runtimeDirectory)
{
}

TInstanceGuard::~TInstanceGuard()
{
    if (Server)
        Server->close();
}

QByteArray TInstanceGuard::ActivationRequest() { return QByteArray(InstanceName) + '\n'; }

QString TInstanceGuard::SocketPath() const { return Directory + QLatin1Char('/') + QLatin1String(InstanceName); }

TInstanceGuard::TRole TInstanceGuard::Initialise()
{
    if (Directory.isEmpty() || !QDir(Directory).exists())
        return TRole::Unguarded;

    // The lock decides who is first, also for copies started at the same
    // moment; a lock left by a copy that died is taken over.
    Lock = std::make_unique<QLockFile>(SocketPath() + QStringLiteral(".lock"));
    Lock->setStaleLockTime(0);
    if (Lock->tryLock(0))
        return Listen() ? TRole::FirstCopy : TRole::Unguarded;
    if (Lock->error() != QLockFile::LockFailedError)
        return TRole::Unguarded;
    Lock.reset();
    SignalFirstCopy();
    return TRole::LaterCopy;
}

bool TInstanceGuard::Listen()
{
    Server = new QLocalServer(this);
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file there is a leftover of a dead copy.
    QLocalServer::removeServer(SocketPath());
    if (!Server->listen(SocketPath()))
        return false;
    connect(Server, &QLocalServer::newConnection, this, &TInstanceGuard::AcceptConnections);
    return true;
}

void TInstanceGuard::AcceptConnections()
{
    while (QLocalSocket *socket = Server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsSameUser(socket)) {
            socket->abort();
            continue;
        }
        QTimer::singleShot(RequestTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray request = ActivationRequest();
            // Read no more than a request can be; anything else is dropped.
            const QByteArray received = socket->peek(request.size());
            if (received == request) {
                socket->read(request.size());
                socket->disconnectFromServer();
                emit ActivationRequested();
            } else if (received.size() == request.size() || !request.startsWith(received)) {
                socket->abort();
            }
        });
    }
}

bool TInstanceGuard::SignalFirstCopy() const
{
    const QDeadlineTimer deadline(ConnectPatienceMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(int(qMin<qint64>(500, deadline.remainingTime())))) {
            socket.write(ActivationRequest());
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        // The first copy may still be starting up.
        QThread::msleep(20);
    }
    return false;
}
