#include "instanceguard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a later copy keeps trying to reach a first copy that is still
// starting up.
constexpr int ConnectPatienceMs = 3000;
// How long a connection may take to say what it wants.
constexpr int RequestTimeoutMs = 2000;

bool MakeAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

// Only a copy run by the same user may bring us forward.
bool PeerIsSameUser(int connection)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

// One incoming connection: it may say the activation request and nothing
// else; anything else, or silence, closes it.
class TConnection : public QObject {
public:
    TConnection(int fd, QObject *parent, std::function<void()> onRequest)
        : QObject(parent), Fd(fd), OnRequest(std::move(onRequest)), Notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&Notifier, &QSocketNotifier::activated, this, &TConnection::ReadSome);
        QTimer::singleShot(RequestTimeoutMs, this, &QObject::deleteLater);
    }
    ~TConnection() override { ::close(Fd); }

private:
    void ReadSome()
    {
        const QByteArray request = TInstanceGuard::ActivationRequest();
        char buffer[64];
        const qsizetype wanted = qMin<qsizetype>(sizeof buffer, request.size() - Received.size());
        const ssize_t n = ::read(Fd, buffer, size_t(wanted));
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0) {
            Finish();
            return;
        }
        Received.append(buffer, n);
        if (!request.startsWith(Received)) {
            Finish();
        } else if (Received == request) {
            Finish();
            OnRequest();
        }
    }

    void Finish()
    {
        Notifier.setEnabled(false);
        deleteLater();
    }

    int Fd;
    std::function<void()> OnRequest;
    QSocketNotifier Notifier;
    QByteArray Received;
};

} // namespace

TInstanceGuard::TInstanceGuard(const QString &runtimeDirectory, QObject *parent)
    : QObject(parent)
    , Directory(runtimeDirectory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                           : runtimeDirectory)
{
}

TInstanceGuard::~TInstanceGuard()
{
    if (ListeningSocket >= 0) {
        ::close(ListeningSocket);
        ::unlink(QFile::encodeName(SocketPath()).constData());
    }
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
    sockaddr_un address;
    if (!MakeAddress(SocketPath(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // We hold the lock, so a socket file there is a leftover of a dead copy.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    ListeningSocket = fd;
    Notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TInstanceGuard::AcceptConnections);
    return true;
}

void TInstanceGuard::AcceptConnections()
{
    for (;;) {
        const int connection = ::accept4(ListeningSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            return;
        Serve(connection);
    }
}

void TInstanceGuard::Serve(int connection)
{
    if (!PeerIsSameUser(connection)) {
        ::close(connection);
        return;
    }
    new TConnection(connection, this, [this] { emit ActivationRequested(); });
}

bool TInstanceGuard::SignalFirstCopy() const
{
    sockaddr_un address;
    if (!MakeAddress(SocketPath(), address))
        return false;
    const QByteArray request = ActivationRequest();
    const QDeadlineTimer deadline(ConnectPatienceMs);
    while (!deadline.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            const bool sent = ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size();
            ::close(fd);
            return sent;
        }
        ::close(fd);
        // The first copy may still be starting up.
        QThread::msleep(20);
    }
    return false;
}
