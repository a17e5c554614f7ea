// SPDX-License-Identifier: GPL-3.0-or-later
#include "instanceguard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

enum class TAnswer { Coming, Silent, Reset, Garbled };

// After the request: "coming" from the first copy, or its hanging up
// without a word (as older copies do), within the deadline. A copy that is
// alive does either as soon as its event loop gets to the request; a frozen
// one does neither. A reset is no answer: the copy ended with the request
// unread. `received` keeps what came across calls.
TAnswer Answer(int fd, const QDeadlineTimer &deadline, QByteArray &received)
{
    const QByteArray coming = TInstanceGuard::ActivationAnswer();
    for (;;) {
        if (received.startsWith(coming))
            return TAnswer::Coming;
        if (!WaitFor(fd, POLLIN, deadline))
            return TAnswer::Silent;
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            return TAnswer::Reset;
        if (n == 0)
            return received.isEmpty() ? TAnswer::Coming : TAnswer::Garbled;
        received.append(buffer, size_t(n));
        if (!coming.startsWith(received.left(coming.size())))
            return TAnswer::Garbled;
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

// Whatever took a name of the guard's that it did not make as it makes it
// (a folder, a link, a FIFO): no copy of the program ever does that, so it
// is damage, and goes.
void RemovePlanted(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode))
        QDir(path).removeRecursively();
    else
        ::unlink(QFile::encodeName(path).constData());
}

// The turn file, a regular file of its own: never through a link, never a
// FIFO that would block the open.
int OpenTurnFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                              S_IRUSR | S_IWUSR);
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
            return fd;
        if (fd >= 0)
            ::close(fd);
        RemovePlanted(path);
    }
    return -1;
}

// Copies that start together take turns at the lock file, so that none ever
// meets another's lock half made (created, but not yet locked and written),
// which would read as damaged and be removed from under its maker, and so
// that a start never looks in a folder while a copy there is starting. A
// turn lasts only while the lock is taken, the other folders looked in and
// the socket set up; the kernel lets go of it when its holder ends, however
// it ends.
class TTurn {
public:
    TTurn(const QString &path, const QDeadlineTimer &deadline) : Fd(OpenTurnFile(path))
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
// is complete, closes it without effect. `onEnded` is called once, when it
// closes, whichever way.
class TConnection : public QObject {
public:
    TConnection(int fd, QObject *parent, int requestMs, std::function<void(const QByteArray &)> onRequest,
                std::function<void()> onEnded)
        : QObject(parent), Fd(fd), OnRequest(std::move(onRequest)), OnEnded(std::move(onEnded)),
          Notifier(fd, QSocketNotifier::Read, this)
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
        OnEnded();
    }

    int Fd;
    std::function<void(const QByteArray &)> OnRequest;
    std::function<void()> OnEnded;
    QSocketNotifier Notifier;
    QByteArray Received;
    bool Finished = false;
};

const passwd *UserEntry() { return ::getpwuid(::geteuid()); }

QString UserName()
{
    if (const passwd *entry = UserEntry())
        return QFile::decodeName(entry->pw_name);
    return QString::number(::geteuid());
}

QString FallbackFolder() { return QStringLiteral("/tmp/runtime-") + UserName(); }

QString ErrorText() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool OwnFolder(const QString &path, struct stat &info)
{
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid();
}

// A real folder (no link) of ours that no one else can enter.
bool IsPrivateFolder(const QString &path)
{
    struct stat info {};
    return OwnFolder(path, info) && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// A real folder of ours in which no one else can make or remove anything.
bool IsOwnClosedFolder(const QString &path)
{
    struct stat info {};
    return OwnFolder(path, info) && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString SocketIn(const QString &folder) { return folder + QLatin1Char('/') + QLatin1String(TInstanceGuard::InstanceName); }

// A folder the socket can be in: private, and the socket's path fits.
bool CanHoldSocket(const QString &folder)
{
    TAddress address;
    return IsPrivateFolder(folder) && FileAddress(SocketIn(folder), address);
}

// The folder in the home and the one between, made private when missing.
void MakeHomeDirectory(const QString &folder)
{
    const QString cache = QFileInfo(folder).path();
    if (!IsOwnClosedFolder(QFileInfo(cache).path()))
        return;
    ::mkdir(QFile::encodeName(cache).constData(), S_IRWXU);
    if (IsOwnClosedFolder(cache))
        ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
}

} // namespace

TInstanceGuard::TInstanceGuard(const QString &runtimeDirectory, QObject *parent)
    : QObject(parent), Directory(runtimeDirectory), OutOfFiles(this)
{
    if (Directory.isEmpty())
        Directory = RuntimeDirectory();
    OtherDirectory = OtherRuntimeDirectory(Directory);
    Home = HomeDirectory();
    OutOfFiles.setSingleShot(true);
    connect(&OutOfFiles, &QTimer::timeout, this, &TInstanceGuard::WatchAgain);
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

QString TInstanceGuard::HomeDirectory()
{
    // sudo may leave the caller's HOME; only a home of our own serves.
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !IsOwnClosedFolder(home)) {
        const passwd *entry = UserEntry();
        home = entry ? QFile::decodeName(entry->pw_dir) : QString();
        if (home.isEmpty() || !IsOwnClosedFolder(home))
            return {};
    }
    return QDir::cleanPath(home) + QStringLiteral("/.cache/spindrel");
}

TInstanceGuard::~TInstanceGuard() { StopListening(); }

// Also lets go of the lock, so that a copy that ends before its window
// appears leaves nothing behind.
void TInstanceGuard::StopListening()
{
    delete Notifier;
    Notifier = nullptr;
    OutOfFiles.stop();
    if (ListeningSocket >= 0) {
        ::close(ListeningSocket);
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

QString TInstanceGuard::SocketPath() const { return SocketIn(Directory); }

bool TInstanceGuard::Accepting() const { return Notifier && Notifier->isEnabled(); }

QStringList TInstanceGuard::FoldersToLookIn() const
{
    QStringList folders{QDir::cleanPath(Directory)};
    for (const QString &folder : {OtherDirectory, Home}) {
        // Only a place that is ours and closed to others: whatever listens
        // anywhere else may be anyone's.
        if (!folder.isEmpty() && !folders.contains(QDir::cleanPath(folder)) && CanHoldSocket(folder))
            folders.append(QDir::cleanPath(folder));
    }
    // One order for every start, whichever folder it listens in: two starts
    // take their turns in the same order and never wait for each other.
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return QFile::encodeName(a) < QFile::encodeName(b); });
    return folders;
}

TInstanceGuard::TRole TInstanceGuard::Initialise(const QByteArray &activationToken)
{
    if (!CanHoldSocket(Directory)) {
        const QString unfit = Directory;
        if (!Home.isEmpty())
            MakeHomeDirectory(Home);
        if (Home.isEmpty() || !CanHoldSocket(Home))
            return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "neither %1 nor %2 is a private folder of the user's own that can hold its socket"))
                                 .arg(unfit, Home.isEmpty() ? QStringLiteral("~/.cache/spindrel") : Home));
        Directory = Home;
    }
    Directory = QDir::cleanPath(Directory);
    const QStringList folders = FoldersToLookIn();

    // A copy that held the lock but ended while we asked it (its connection
    // reset) leaves the lock to be taken anew; a few times at most.
    for (int attempt = 0;; ++attempt) {
        const QDeadlineTimer turnDeadline(Patience.StartingMs);
        std::vector<std::unique_ptr<TTurn>> turns;
        for (const QString &folder : folders)
            turns.push_back(std::make_unique<TTurn>(SocketIn(folder) + QStringLiteral(".turn"), turnDeadline));
        bool retry = false;
        for (const QString &folder : folders) {
            if (folder == Directory) {
                switch (TakeLock()) {
                case TLock::Taken:
                    continue;
                case TLock::Failed:
                    return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "cannot take the lock %1")).arg(SocketPath() + QStringLiteral(".lock")));
                case TLock::Held:
                    break;
                }
                // The copy that holds the lock is set up; it does not wait
                // for our turns.
                turns.clear();
                switch (SignalFirstCopy(SocketPath(), activationToken)) {
                case TSignal::Delivered:
                    return TRole::LaterCopy;
                case TSignal::Reset:
                    if (attempt < 3) {
                        retry = true;
                        break;
                    }
                    return NotAnswering(SocketPath());
                case TSignal::Busy:
                    return NotAnswering(SocketPath());
                case TSignal::Stranger:
                    return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "%1 is held by another user")).arg(SocketPath()));
                case TSignal::NobodyListens:
                    return Unguarded(Said(QT_TRANSLATE_NOOP("TInstanceGuard", "a running copy holds %1.lock but does not listen")).arg(SocketPath()));
                }
                break;
            }
            // Only a copy that is there already counts: one that starts
            // there now waits for our turn, and then finds us.
            const QString socket = SocketIn(folder);
            switch (SignalFirstCopy(socket, activationToken, false)) {
            case TSignal::Delivered:
                Lock.reset();
                return TRole::LaterCopy;
            case TSignal::Busy:
                Lock.reset();
                return NotAnswering(socket);
            case TSignal::Reset:
            case TSignal::NobodyListens:
            case TSignal::Stranger:
                break;
            }
        }
        if (!retry)
            return ListenInDirectory();
    }
}

// The lock decides who is first, also for copies started at the same
// moment. A lock whose owner died is taken over by QLockFile itself; one
// whose owner cannot be read at all (left empty by a crash or a full disk,
// or damaged) is removed unless a copy still holds it open. Called in turn.
TInstanceGuard::TLock TInstanceGuard::TakeLock()
{
    const QString path = SocketPath() + QStringLiteral(".lock");
    // A lock that is not a regular file is damage: a FIFO would block the
    // reading of its owner for ever.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        RemovePlanted(path);
    Lock = std::make_unique<QLockFile>(path);
    Lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (Lock->tryLock(0))
            return TLock::Taken;
        if (Lock->error() != QLockFile::LockFailedError) {
            Lock.reset();
            return TLock::Failed;
        }
        qint64 pid = 0;
        QString host, application;
        if (Lock->getLockInfo(&pid, &host, &application) || !Lock->removeStaleLockFile())
            break;
    }
    Lock.reset();
    return TLock::Held;
}

// With the lock held: a socket file there is a leftover of a dead copy.
TInstanceGuard::TRole TInstanceGuard::ListenInDirectory()
{
    TAddress address;
    FileAddress(SocketPath(), address);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    RemovePlanted(SocketPath());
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

TInstanceGuard::TRole TInstanceGuard::Unguarded(const QString &why)
{
    Lock.reset();
    ProblemText = Said(QT_TRANSLATE_NOOP("TInstanceGuard", "only one copy should run, but the guard is off: %1")).arg(why);
    return TRole::Unguarded;
}

TInstanceGuard::TRole TInstanceGuard::NotAnswering(const QString &socketPath)
{
    Lock.reset();
    ProblemText = Said(QT_TRANSLATE_NOOP("TInstanceGuard", "a running copy holds %1 but does not answer; not starting another")).arg(socketPath);
    return TRole::NotAnswering;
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

// A few at a time, so that the window stays alive however many come, and
// never more than the cap: the rest wait in the queue, and the socket is
// not watched until one ends. Out of file descriptors the socket would wake
// the loop again at once, for ever; the guard waits for one to come free.
void TInstanceGuard::AcceptConnections()
{
    for (int accepted = 0; accepted < AcceptsPerWakeUp; ++accepted) {
        if (InFlight >= MaxConnections) {
            Notifier->setEnabled(false);
            return;
        }
        const int connection = ::accept4(ListeningSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                Notifier->setEnabled(false);
                OutOfFiles.start(Patience.RequestMs);
            }
            return;
        }
        if (!PeerIsSameUser(connection)) {
            ::close(connection);
            continue;
        }
        ++InFlight;
        new TConnection(
            connection, this, Patience.RequestMs, [this](const QByteArray &token) { emit ActivationRequested(token); },
            [this] { ConnectionEnded(); });
    }
}

void TInstanceGuard::ConnectionEnded()
{
    --InFlight;
    // A file descriptor has come free as well.
    OutOfFiles.stop();
    WatchAgain();
}

void TInstanceGuard::WatchAgain()
{
    if (Notifier && !OutOfFiles.isActive() && InFlight < MaxConnections)
        Notifier->setEnabled(true);
}

// Connects and sends without ever blocking, all within one deadline: a
// first copy that is frozen or flooded cannot hold a later copy up.
TInstanceGuard::TSignal TInstanceGuard::SignalFirstCopy(const QString &socketPath, const QByteArray &activationToken,
                                                        bool waitForStart) const
{
    TAddress address;
    if (!FileAddress(socketPath, address))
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
                TAnswer answer = TAnswer::Silent;
                QByteArray received;
                if (SendAll(fd, ActivationRequest(activationToken), deadline)) {
                    ::shutdown(fd, SHUT_WR);
                    const QDeadlineTimer starting(qMax(0, Patience.StartingMs - Patience.SignalMs));
                    answer = Answer(fd, deadline, received);
                    if (answer == TAnswer::Silent && !PeerIsStopped(fd))
                        answer = Answer(fd, starting, received);
                } else if (errno == ECONNRESET || errno == EPIPE) {
                    answer = TAnswer::Reset;
                }
                outcome = answer == TAnswer::Coming  ? TSignal::Delivered
                          : answer == TAnswer::Reset ? TSignal::Reset
                                                     : TSignal::Busy;
            }
            ::close(fd);
            return outcome;
        }
        const int error = errno;
        ::close(fd);
        // A full queue means a listener that does not accept (the socket is
        // in a folder closed to others: the listener is ours); a refusal or
        // no socket yet may be a first copy that is still starting up.
        if (error == EAGAIN || error == EINPROGRESS)
            listenerBusy = true;
        else if (!waitForStart || (error != ECONNREFUSED && error != ENOENT))
            return TSignal::NobodyListens;
        if (deadline.hasExpired())
            return listenerBusy ? TSignal::Busy : TSignal::NobodyListens;
        ::usleep(useconds_t(qMin<qint64>(20, qMax<qint64>(1, deadline.remainingTime())) * 1000));
    }
}
