// SPDX-License-Identifier: GPL-3.0-or-later
#include "instanceguard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <poll.h>
#include <pwd.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "puzzle/translation.h"

namespace {

// What the guard reports is printed before the toolkit, and its translators,
// exist; it goes through the core's translation, which the program sets up
// for the terminal first.
QString Said(const char *source) { return QString::fromStdString(Translation::Translate("TInstanceGuard", source)); }

// The longest request: the name, and a token line of printable characters.
constexpr qsizetype MaxTokenLength = 255;
constexpr qsizetype MaxRequestSize = 64 + MaxTokenLength;
const QByteArray TokenPrefix = QByteArrayLiteral("token ");

struct TAddress {
    sockaddr_un Address{};
    socklen_t Size = 0;
};

// A socket file's address; false when the path does not fit.
bool FileAddress(const QString &path, TAddress &out)
{
    const QByteArray native = QFile::encodeName(path);
    out = {};
    out.Address.sun_family = AF_UNIX;
    if (native.isEmpty() || native.size() >= qsizetype(sizeof out.Address.sun_path))
        return false;
    std::memcpy(out.Address.sun_path, native.constData(), size_t(native.size()));
    out.Size = socklen_t(sizeof out.Address);
    return true;
}

// An address in the abstract namespace: no file, gone with the process.
TAddress AbstractAddress(const QByteArray &name)
{
    TAddress out;
    out.Address.sun_family = AF_UNIX;
    const size_t length = qMin(size_t(name.size()), sizeof out.Address.sun_path - 1);
    std::memcpy(out.Address.sun_path + 1, name.constData(), length);
    out.Size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
    return out;
}

// Only a copy run by the same user may bring us forward, and a later copy
// talks only to a first copy of its own user.
bool PeerIsSameUser(int connection)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

// Waits for `events` on `fd` until the deadline; true when they came.
bool WaitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int n = ::poll(&entry, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

bool SendAll(int fd, const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            if (!WaitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// After the request: the first copy's answer, or its hanging up, within
// the deadline. A copy that is alive does either as soon as its event loop
// gets to the request; a frozen one does neither.
bool Answered(int fd, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (!WaitFor(fd, POLLIN, deadline))
            return false;
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        return true;
    }
}

// Whether the process at the other end of a connection is stopped (by a
// signal or a debugger), as the kernel tells.
bool PeerIsStopped(int connection)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || credentials.pid <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(credentials.pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "PID (NAME) STATE ...", where the name may hold anything.
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    const char state = nameEnd >= 0 && nameEnd + 2 < line.size() ? line.at(nameEnd + 2) : '?';
    return state == 'T' || state == 't';
}

// Copies that start together take turns at the lock file, so that none ever
// meets another's lock half made (created, but not yet locked and written),
// which would read as damaged and be removed from under its maker. A turn
// lasts only while the lock is taken and the socket set up; the kernel lets
// go of it when its holder ends, however it ends.
class TTurn {
public:
    TTurn(const QString &path, const QDeadlineTimer &deadline)
        : Fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
        while (Fd >= 0 && ::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
            // Past the patience, go on without a turn rather than hang.
            if (errno != EWOULDBLOCK || deadline.hasExpired()) {
                Leave();
                break;
            }
            ::usleep(2000);
        }
    }
    ~TTurn() { Leave(); }
    TTurn(const TTurn &) = delete;
    TTurn &operator=(const TTurn &) = delete;

    void Leave()
    {
        if (Fd >= 0)
            ::close(Fd);
        Fd = -1;
    }

private:
    int Fd;
};

bool IsTokenCharacter(char c) { return c > ' ' && c < 0x7f; }

// One incoming connection. It must start with the instance name and a line
// end; a token line may follow. Anything else, or silence before the name
// is complete, closes it without effect.
class TConnection : public QObject {
public:
    TConnection(int fd, QObject *parent, int requestMs, std::function<void(const QByteArray &)> onRequest)
        : QObject(parent), Fd(fd), OnRequest(std::move(onRequest)), Notifier(fd, QSocketNotifier::Read, this)
    {
        connect(&Notifier, &QSocketNotifier::activated, this, &TConnection::ReadSome);
        QTimer::singleShot(requestMs, this, [this] { End(); });
    }
    ~TConnection() override { ::close(Fd); }

private:
    void ReadSome()
    {
        char buffer[128];
        const qsizetype wanted = qMin<qsizetype>(sizeof buffer, MaxRequestSize - Received.size());
        const ssize_t n = ::read(Fd, buffer, size_t(wanted));
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0) {
            End();
            return;
        }
        Received.append(buffer, n);
        const QByteArray name = TInstanceGuard::ActivationRequest();
        if (!name.startsWith(Received.left(name.size()))) {
            Finish();
            return;
        }
        if (Received.size() >= MaxRequestSize || Received.indexOf('\n', name.size()) >= 0)
            End();
    }

    // The request is over: it counts if its name was complete.
    void End()
    {
        if (Finished)
            return;
        const QByteArray name = TInstanceGuard::ActivationRequest();
        const bool complete = Received.startsWith(name);
        const QByteArray token = complete ? Token(Received.mid(name.size())) : QByteArray();
        if (complete) {
            // Unless the caller has gone already: an older copy does not wait.
            const QByteArray answer = TInstanceGuard::ActivationAnswer();
            (void)::send(Fd, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        Finish();
        if (complete)
            OnRequest(token);
    }

    // The token of a complete, well-formed token line, or nothing.
    static QByteArray Token(const QByteArray &rest)
    {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0 || !rest.startsWith(TokenPrefix))
            return {};
        const QByteArray token = rest.mid(TokenPrefix.size(), end - TokenPrefix.size());
        if (token.isEmpty() || token.size() > MaxTokenLength || !std::all_of(token.begin(), token.end(), IsTokenCharacter))
            return {};
        return token;
    }

    void Finish()
    {
        if (Finished)
            return;
        Finished = true;
        Notifier.setEnabled(false);
        deleteLater();
    }

    int Fd;
    std::function<void(const QByteArray &)> OnRequest;
    QSocketNotifier Notifier;
    QByteArray Received;
    bool Finished = false;
};

QString UserName()
{
    if (const passwd *entry = ::getpwuid(::geteuid()))
        return QFile::decodeName(entry->pw_name);
    return QString::number(::geteuid());
}

QString FallbackFolder() { return QStringLiteral("/tmp/runtime-") + UserName(); }

QString ErrorText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A real folder (no link) of ours that no one else can enter.
bool IsPrivateFolder(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

TInstanceGuard::TInstanceGuard(const QString &runtimeDirectory, QObject *parent)
    : QObject(parent), Directory(runtimeDirectory)
{
    if (Directory.isEmpty())
        Directory = RuntimeDirectory();
    OtherDirectory = OtherRuntimeDirectory(Directory);
}

QString TInstanceGuard::RuntimeDirectory(const QString &sessionFolders)
{
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!given.isEmpty())
        return given;
    // Started with the variable cleared (su, sudo -u): the login session's
    // own folder, where a copy started with the variable set listens, if it
    // is there and private to us.
    const QString session = sessionFolders + QStringLiteral("/%1").arg(::geteuid());
    if (IsPrivateFolder(session))
        return session;
    // Where the toolkit puts a runtime folder when the session gives none.
    const QString fallback = FallbackFolder();
    ::mkdir(QFile::encodeName(fallback).constData(), S_IRWXU);
    return fallback;
}

QString TInstanceGuard::OtherRuntimeDirectory(const QString &folder, const QString &sessionFolders)
{
    const QString session = sessionFolders + QStringLiteral("/%1").arg(::geteuid());
    const QString fallback = FallbackFolder();
    const QString given = QDir::cleanPath(folder);
    if (given == session)
        return fallback;
    if (given == fallback)
        return session;
    return {};
}

TInstanceGuard::~TInstanceGuard() { StopListening(); }

// Also lets go of the lock, so that a copy that ends before its window
// appears leaves nothing behind.
void TInstanceGuard::StopListening()
{
    delete Notifier;
    Notifier = nullptr;
    if (ListeningSocket >= 0) {
        ::close(ListeningSocket);
        if (!Abstract)
            ::unlink(QFile::encodeName(SocketPath()).constData());
    }
    ListeningSocket = -1;
    Lock.reset();
}

QByteArray TInstanceGuard::ActivationRequest(const QByteArray &activationToken)
{
    QByteArray request = QByteArray(InstanceName) + '\n';
    if (!activationToken.isEmpty())
        request += TokenPrefix + activationToken + '\n';
    return request;
}

QByteArray TInstanceGuard::ActivationAnswer() { return QByteArrayLiteral("coming\n"); }

QString TInstanceGuard::SocketPath() const
{
    if (Abstract) {
        // Named after the user and the folder, so that every copy that would
        // have used that folder meets on the same name.
        const QByteArray folder = QCryptographicHash::hash(QFile::encodeName(Directory), QCryptographicHash::Sha256);
        return QStringLiteral("@spindrel-%1-%2-%3")
            .arg(::geteuid())
            .arg(QString::fromLatin1(folder.toHex().left(16)), QLatin1String(InstanceName));
    }
    return Directory + QLatin1Char('/') + QLatin1String(InstanceName);
}

TInstanceGuard::TRole TInstanceGuard::Initialise(const QByteArray &activationToken)
{
    TRole role = TRole::FirstCopy;
    if (UseRuntimeDirectory()) {
        role = InitialiseWithLockFile(activationToken);
    } else {
        Abstract = true;
        role = InitialiseAbstract(activationToken);
    }
    return role == TRole::FirstCopy ? MeetInOtherDirectory(activationToken) : role;
}

// First in our folder, we hold its lock while we look in the other, so a
// copy that starts in ours meanwhile waits for us and finds whichever runs.
TInstanceGuard::TRole TInstanceGuard::MeetInOtherDirectory(const QByteArray &activationToken)
{
    if (OtherDirectory.isEmpty() || QDir::cleanPath(OtherDirectory) == QDir::cleanPath(Directory))
        return TRole::FirstCopy;
    TInstanceGuard other(OtherDirectory);
    other.Patience = Patience;
    other.Abstract = !other.UseRuntimeDirectory();
    // Only a copy that is there already counts: none starts there while we
    // are starting here that does not also look here.
    switch (other.SignalFirstCopy(activationToken, false)) {
    case TSignal::Delivered:
        StopListening();
        return TRole::LaterCopy;
    case TSignal::Busy:
        StopListening();
        ProblemText = Said(QT_TRANSLATE_NOOP("TInstanceGuard", "a running copy holds %1 but does not answer; not starting another"))
                          .arg(other.SocketPath());
        return TRole::NotAnswering;
    case TSignal::NobodyListens:
    case TSignal::Stranger:
        break;
    }
    return TRole::FirstCopy;
}

// The folder serves when it is a real folder of ours that no one else can
// enter, and the socket's path fits an address.
bool TInstanceGuard::UseRuntimeDirectory()
{
    if (!IsPrivateFolder(Directory))
        return false;
    TAddress address;
    return FileAddress(SocketPath(), address);
}

TInstanceGuard::TRole TInstanceGuard::InitialiseWithLockFile(const QByteArray &activationToken)
{
    // The lock decides who is first, also for copies started at the same
    // moment. A lock whose owner died is taken over by QLockFile itself; one
    // whose owner cannot be read at all (left empty by a crash or a full
    // disk, or damaged) is removed unless a copy still holds it open.
    TTurn turn(SocketPath() + QStringLiteral(".turn"), QDeadlineTimer(Patience.SignalMs));
    Lock = std::make_unique<QLockFile>(SocketPath() + QStringLiteral(".lock"));
    Lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (Lock->tryLock(0)) {
            TAddress address;
            FileAddress(SocketPath(), address);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            // We hold the lock, so a socket file there is a leftover of a dead copy.
            ::unlink(address.Address.sun_path);
            if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address.Address), address.Size) == 0
                && ::chmod(address.Address.sun_path, S_IRUSR | S_IWUSR) == 0 && Listen(fd))
                return TRole::FirstCopy;
            const QString why = ErrorText();
            if (fd >= 0)
                ::close(fd);
            // A lock that guards no socket would only keep later copies waiting.
            Lock.reset();
            return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "cannot listen on %1 (%2)")).arg(SocketPath(), why));
        }
        if (Lock->error() != QLockFile::LockFailedError)
            return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "cannot take the lock %1")).arg(SocketPath() + QStringLiteral(".lock")));
        qint64 pid = 0;
        QString host, application;
        if (Lock->getLockInfo(&pid, &host, &application) || !Lock->removeStaleLockFile())
            break;
    }

    turn.Leave();
    return RoleAfterSignalling(activationToken,
                               Said(QT_TRANSLATE_NOOP("TInstanceGuard", "a running copy holds %1.lock but does not listen")).arg(SocketPath()));
}

TInstanceGuard::TRole TInstanceGuard::InitialiseAbstract(const QByteArray &activationToken)
{
    const TAddress address = AbstractAddress(QFile::encodeName(SocketPath().mid(1)));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "cannot make a socket (%1)")).arg(ErrorText()));
    // Binding the name is the lock: it is ours until this process ends.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address.Address), address.Size) == 0)
        return Listen(fd) ? TRole::FirstCopy : Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "cannot listen (%1)")).arg(ErrorText()));
    const int error = errno;
    ::close(fd);
    if (error != EADDRINUSE)
        return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "cannot bind %1 (%2)")).arg(SocketPath(), QString::fromLocal8Bit(std::strerror(error))));

    return RoleAfterSignalling(activationToken, Said(QT_TRANSLATE_NOOP("TInstanceGuard", "%1 is bound but nobody listens")).arg(SocketPath()));
}

// A later copy, unless the first copy is frozen (end) or not to be reached
// (run unguarded, saying `unreachable` or that another user holds the name).
TInstanceGuard::TRole TInstanceGuard::RoleAfterSignalling(const QByteArray &activationToken, const QString &unreachable)
{
    switch (SignalFirstCopy(activationToken)) {
    case TSignal::Delivered:
        return TRole::LaterCopy;
    case TSignal::Busy:
        ProblemText = Said(QT_TRANSLATE_NOOP("TInstanceGuard", "a running copy holds %1 but does not answer; not starting another"))
                          .arg(SocketPath());
        return TRole::NotAnswering;
    case TSignal::Stranger:
        return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "%1 is held by another user")).arg(SocketPath()));
    case TSignal::NobodyListens:
        break;
    }
    return Unguarded(unreachable);
}

TInstanceGuard::TRole TInstanceGuard::Unguarded(const QString &why)
{
    ProblemText = Said(QT_TRANSLATE_NOOP("TInstanceGuard", "only one copy should run, but the guard is off: %1")).arg(why);
    return TRole::Unguarded;
}

bool TInstanceGuard::Listen(int fd)
{
    if (::listen(fd, 16) != 0)
        return false;
    ListeningSocket = fd;
    // Before the application exists there is no event loop to watch the
    // socket with; requests wait in its queue until StartListening().
    if (QCoreApplication::instance())
        StartListening();
    return true;
}

void TInstanceGuard::StartListening()
{
    if (ListeningSocket < 0 || Notifier)
        return;
    Notifier = new QSocketNotifier(ListeningSocket, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TInstanceGuard::AcceptConnections);
    // Requests that came before the loop was there.
    AcceptConnections();
}

void TInstanceGuard::AcceptConnections()
{
    for (;;) {
        const int connection = ::accept4(ListeningSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            return;
        if (!PeerIsSameUser(connection)) {
            ::close(connection);
            continue;
        }
        new TConnection(connection, this, Patience.RequestMs,
                        [this](const QByteArray &token) { emit ActivationRequested(token); });
    }
}

// Connects and sends without ever blocking, all within one deadline: a
// first copy that is frozen or flooded cannot hold a later copy up.
TInstanceGuard::TSignal TInstanceGuard::SignalFirstCopy(const QByteArray &activationToken, bool waitForStart) const
{
    TAddress address;
    if (Abstract)
        address = AbstractAddress(QFile::encodeName(SocketPath().mid(1)));
    else if (!FileAddress(SocketPath(), address))
        return TSignal::NobodyListens;
    const QDeadlineTimer deadline(Patience.SignalMs);
    bool listenerBusy = false;
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return TSignal::NobodyListens;
        int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address.Address), address.Size);
        if (result != 0 && errno == EINPROGRESS && WaitFor(fd, POLLOUT, deadline)) {
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            result = error == 0 ? 0 : -1;
            errno = error;
        }
        if (result == 0) {
            TSignal outcome = TSignal::Stranger;
            if (PeerIsSameUser(fd)) {
                bool answered = SendAll(fd, ActivationRequest(activationToken), deadline);
                if (answered) {
                    ::shutdown(fd, SHUT_WR);
                    const QDeadlineTimer starting(qMax(0, Patience.StartingMs - Patience.SignalMs));
                    answered = Answered(fd, deadline) || (!PeerIsStopped(fd) && Answered(fd, starting));
                }
                outcome = answered ? TSignal::Delivered : TSignal::Busy;
            }
            ::close(fd);
            return outcome;
        }
        const int error = errno;
        ::close(fd);
        // A full queue means a listener that does not accept; a refusal or no
        // socket yet may be a first copy that is still starting up.
        if (error == EAGAIN || error == EINPROGRESS)
            listenerBusy = true;
        else if (!waitForStart || (error != ECONNREFUSED && error != ENOENT))
            return TSignal::NobodyListens;
        if (deadline.hasExpired())
            return listenerBusy ? TSignal::Busy : TSignal::NobodyListens;
        ::usleep(useconds_t(qMin<qint64>(20, qMax<qint64>(1, deadline.remainingTime())) * 1000));
    }
}
