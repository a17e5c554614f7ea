// SPDX-License-Identifier: GPL-3.0-or-later
//
// One running copy per user, checked with real copies of the program. Every
// wait below is for an outcome (a copy ends, a socket answers, a connection
// is closed), with a limit only a hang would reach.
#include <QtTest>

#include "quietplatform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "instance/activation.h"
#include "instance/instanceguard.h"
#include "window/mainform.h"

namespace {

constexpr int Patience = 60000;

// A private runtime folder and the copies of the program started in it.
class TCopies {
public:
    TCopies()
    {
        QFile::setPermissions(Runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
        Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    }
    ~TCopies()
    {
        for (auto &copy : Started) {
            copy->kill();
            copy->waitForFinished(Patience);
        }
    }

    QProcess *Start(const QByteArray &activationToken = {})
    {
        auto copy = std::make_unique<QProcess>();
        QProcessEnvironment environment = Environment;
        if (!activationToken.isEmpty())
            environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(activationToken));
        copy->setProcessEnvironment(environment);
        copy->start(QStringLiteral(SPINDREL_PROGRAM_FILE), {});
        Started.push_back(std::move(copy));
        return Started.back().get();
    }

    QString SocketPath() const { return Runtime.filePath(QLatin1String(TInstanceGuard::InstanceName)); }

    // The first copy is up once it answers on its socket.
    bool Listening() const
    {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        return socket.waitForConnected(Patience);
    }

    int Running() const
    {
        int running = 0;
        for (const auto &copy : Started)
            running += copy->state() != QProcess::NotRunning;
        return running;
    }

    QTemporaryDir Runtime;
    QProcessEnvironment Environment;
    std::vector<std::unique_ptr<QProcess>> Started;
};

// waitForFinished answers false for a copy that has already ended.
bool Ends(QProcess *copy) { return copy->state() == QProcess::NotRunning || copy->waitForFinished(Patience); }

bool WriteFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// An X display number with no server: nobody runs one this high.
const QString NoXServer = QStringLiteral(":29871");

// A socket file that nobody listens on, as a compositor that died leaves.
bool DeadSocket(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Connections that nobody accepts, until the listener's queue takes no more.
std::vector<int> FillQueue(const QString &socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    std::vector<int> queued;
    while (queued.size() < 1000) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(fd);
            break;
        }
        queued.push_back(fd);
    }
    return queued;
}


struct TAddress {
    sockaddr_un Address{};
    socklen_t Size = 0;
};

TAddress FileAddress(const QString &path)
{
    TAddress out;
    out.Address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(out.Address.sun_path, native.constData(), size_t(native.size()));
    out.Size = sizeof out.Address;
    return out;
}

// The name in the abstract namespace that the guard once fell back to for
// `folder`: anyone could bind it before the user did.
TAddress OldAbstractName(const QString &folder)
{
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256);
    const QByteArray name = "spindrel-" + QByteArray::number(::geteuid()) + "-" + hash.toHex().left(16) + "-SPINDRELProgram";
    TAddress out;
    out.Address.sun_family = AF_UNIX;
    std::memcpy(out.Address.sun_path + 1, name.constData(), size_t(name.size()));
    out.Size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return out;
}

// Listens at `address`: with a queue of none that a connection of its own
// fills when `full`, else with room, so that connecting succeeds at once.
// An error number, or 0. Plain system calls: a stranger runs it in a child.
int ListenAt(const TAddress &address, bool full)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address.Address), address.Size) != 0
        || ::listen(fd, full ? 0 : 16) != 0)
        return errno;
    const int filler = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (full && ::connect(filler, reinterpret_cast<const sockaddr *>(&address.Address), address.Size) != 0)
        return errno;
    return 0;
}

// Another user, played by a child of this process that gives up root for a
// uid of no account here. It does `act` (plain system calls only: it is a
// fork of a process with threads), says what came of it, and stays until
// the test lets it go, so that what it holds lasts as long as the test.
class TStranger {
public:
    static constexpr uid_t Uid = 45045;

    explicit TStranger(const std::function<int()> &act)
    {
        int ready[2], release[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0)
            return;
        Child = ::fork();
        if (Child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            int result = -1;
            if (::setgroups(0, nullptr) == 0 && ::setgid(Uid) == 0 && ::setuid(Uid) == 0)
                result = act();
            (void)!::write(ready[1], &result, sizeof result);
            char byte;
            (void)!::read(release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        Release = release[1];
        if (Child < 0 || ::read(ready[0], &Result, sizeof Result) != sizeof Result)
            Result = -1;
        ::close(ready[0]);
    }
    ~TStranger()
    {
        if (Release >= 0)
            ::close(Release);
        if (Child > 0)
            ::waitpid(Child, nullptr, 0);
    }
    TStranger(const TStranger &) = delete;
    TStranger &operator=(const TStranger &) = delete;

    // What `act` returned; -1 when it could not run.
    int Result = -1;

private:
    pid_t Child = -1;
    int Release = -1;
};

// A first copy played on a thread of this test: it holds the lock, listens,
// and meets the first request as told.
class TFakeFirstCopy {
public:
    enum class TWay {
        Answer,  // reads it and says "coming"
        HangUp,  // reads it and hangs up without a word, as older copies do
        Garble,  // reads it and says something else
        Reset,   // ends without reading it: lets go of the lock, then closes
    };

    TFakeFirstCopy(const QString &folder, TWay way)
        : Lock(folder + QStringLiteral("/SPINDRELProgram.lock")), Path(folder + QStringLiteral("/SPINDRELProgram"))
    {
        Lock.tryLock(0);
        Listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const TAddress address = FileAddress(Path);
        ::bind(Listener, reinterpret_cast<const sockaddr *>(&address.Address), address.Size);
        ::listen(Listener, 16);
        Thread = std::thread([this, way] { Serve(way); });
    }
    ~TFakeFirstCopy()
    {
        Thread.join();
        if (Listener >= 0)
            ::close(Listener);
    }

private:
    void Serve(TWay way)
    {
        const int connection = ::accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
        pollfd request{connection, POLLIN, 0};
        ::poll(&request, 1, Patience);
        if (way == TWay::Reset) {
            Lock.unlock();
            ::close(Listener);
            Listener = -1;
            ::unlink(QFile::encodeName(Path).constData());
        } else {
            // The later copy closes its side once it has asked.
            char buffer[256];
            while (::read(connection, buffer, sizeof buffer) > 0) {
            }
            const char *answer = way == TWay::Answer ? "coming\n" : way == TWay::Garble ? "going\n" : "";
            (void)!::write(connection, answer, std::strlen(answer));
        }
        ::close(connection);
    }

    QLockFile Lock;
    QString Path;
    int Listener = -1;
    std::thread Thread;
};

// A guard on a thread of its own with its own event loop, as another copy
// of the program has.
class TGuardThread {
public:
    TGuardThread(const QString &folder, const QString &other, const TInstanceGuard::TPatience &patience)
    {
        Guard = new TInstanceGuard(folder);
        Guard->SetOtherRuntimeDirectory(other);
        Guard->SetHomeDirectory(QString());
        Guard->SetPatience(patience);
        Guard->moveToThread(&Thread);
        Thread.start();
    }
    ~TGuardThread()
    {
        QMetaObject::invokeMethod(Guard, [guard = Guard] { delete guard; }, Qt::BlockingQueuedConnection);
        Thread.quit();
        Thread.wait();
    }

    void Initialise()
    {
        QMetaObject::invokeMethod(Guard, [this] { Role = int(Guard->Initialise()); });
    }
    // The role, once Initialise has given one.
    std::atomic<int> Role{-1};

private:
    QThread Thread;
    TInstanceGuard *Guard;
};

} // namespace

Q_DECLARE_METATYPE(TInstanceGuard::TRole)

class TestInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void secondStartActivatesTheFirst()
    {
        TCopies copies;
        QProcess *first = copies.Start();
        QVERIFY(first->waitForStarted(Patience));
        QTRY_VERIFY_WITH_TIMEOUT(copies.Listening(), Patience);

        QProcess *second = copies.Start();
        QVERIFY(Ends(second));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // The guard runs before the toolkit looks for a display: a first copy
    // with none, or with one named where nothing answers, says what is
    // missing, ends with 1 and leaves no socket or lock behind.
    void startsWithoutADisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QByteArray>("message");
        const QByteArray start = "spindrel: no display to open the window on: ";
        QTest::newRow("none named") << "" << "" << start + "neither DISPLAY nor WAYLAND_DISPLAY is set\n";
        QTest::newRow("an X display without a server")
            << NoXServer << "" << start + "no X server answers at DISPLAY=" + NoXServer.toLatin1() + "\n";
        QTest::newRow("a Wayland socket nobody listens on")
            << "" << "wayland-dead" << start + "no Wayland compositor answers at WAYLAND_DISPLAY=wayland-dead\n";
        QTest::newRow("both")
            << NoXServer << "wayland-dead"
            << start + "no Wayland compositor answers at WAYLAND_DISPLAY=wayland-dead, "
                       "and no X server answers at DISPLAY=" + NoXServer.toLatin1() + "\n";
    }
    void startsWithoutADisplay()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QByteArray, message);
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + NoXServer.mid(1)))
            QSKIP("an X server runs at the display this test takes for empty");
        TCopies copies;
        for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
            copies.Environment.remove(QString::fromLatin1(variable));
        if (!display.isEmpty())
            copies.Environment.insert(QStringLiteral("DISPLAY"), display);
        if (!wayland.isEmpty()) {
            copies.Environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
            QVERIFY(DeadSocket(copies.Runtime.filePath(wayland)));
        }
        QProcess *lonely = copies.Start();
        QVERIFY(Ends(lonely));
        QCOMPARE(lonely->exitStatus(), QProcess::NormalExit);
        QCOMPARE(lonely->exitCode(), 1);
        QCOMPARE(lonely->readAllStandardError(), message);
        QVERIFY(!QFileInfo::exists(copies.SocketPath()));
        QVERIFY(!QFileInfo::exists(copies.SocketPath() + QStringLiteral(".lock")));
    }

    // A later copy started with no display of its own still brings the
    // first forward and ends well.
    void laterCopyWithoutADisplay()
    {
        TCopies copies;
        for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            copies.Environment.remove(QString::fromLatin1(variable));
        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        QProcess *later = copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QVERIFY(Ends(later));
        QCOMPARE(later->exitStatus(), QProcess::NormalExit);
        QCOMPARE(later->exitCode(), 0);
    }

    // With XDG_RUNTIME_DIR unset (after su or sudo -u) the session's own
    // folder is used when it is private to the user, so that a copy started
    // with the variable and one without meet.
    void runtimeFolderWithoutTheVariable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("used");
        QTest::newRow("private") << 0700 << false << true;
        QTest::newRow("open to the group") << 0750 << false << false;
        QTest::newRow("open to all") << 0777 << false << false;
        QTest::newRow("a link to a private folder") << 0700 << true << false;
    }
    void runtimeFolderWithoutTheVariable()
    {
        QFETCH(int, mode);
        QFETCH(bool, link);
        QFETCH(bool, used);
        QTemporaryDir sessions;
        const QString own = sessions.filePath(QString::number(::geteuid()));
        const QString real = link ? sessions.filePath(QStringLiteral("elsewhere")) : own;
        QVERIFY(QDir().mkdir(real));
        QVERIFY(::chmod(QFile::encodeName(real).constData(), mode_t(mode)) == 0);
        if (link)
            QVERIFY(QFile::link(real, own));
        const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const QString chosen = TInstanceGuard::RuntimeDirectory(sessions.path());
        // The variable, when set, always wins.
        qputenv("XDG_RUNTIME_DIR", "/somewhere/given");
        const QString given = TInstanceGuard::RuntimeDirectory(sessions.path());
        if (old.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", old);
        if (used)
            QCOMPARE(chosen, own);
        else
            QVERIFY2(chosen.startsWith(QLatin1String("/tmp/runtime-")), qPrintable(chosen));
        QCOMPARE(given, QStringLiteral("/somewhere/given"));
    }

    // This test process plays the first copy, so the request can be seen.
    void activationReachesTheFirstCopy()
    {
        TCopies copies;
        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);

        QProcess *second = copies.Start("launcher-token_42.x");
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QCOMPARE(activations[0][0].toByteArray(), QByteArray("launcher-token_42.x"));
        QVERIFY(Ends(second));
        QCOMPARE(second->exitCode(), 0);

        TMainForm form;
        form.showMinimized();
        QVERIFY(form.isMinimized());
        connect(&guard, &TInstanceGuard::ActivationRequested, &form, &TMainForm::BringToFront);
        copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 2, Patience);
        QCOMPARE(activations[1][0].toByteArray(), QByteArray());
        QVERIFY(!form.isMinimized());
        QVERIFY(form.isVisible());
    }

    // Requests of older copies (the name alone) and of newer ones (a token
    // line after it) are both understood; a bad token is dropped, the
    // request still counts.
    void requestFormats_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("name only") << QByteArray("SPINDRELProgram\n") << QByteArray();
        QTest::newRow("with a token") << QByteArray("SPINDRELProgram\ntoken abc:123\n") << QByteArray("abc:123");
        QTest::newRow("token with a blank") << QByteArray("SPINDRELProgram\ntoken a b\n") << QByteArray();
        QTest::newRow("token too long") << QByteArray("SPINDRELProgram\ntoken " + QByteArray(300, 'x') + "\n")
                                        << QByteArray();
        QTest::newRow("unknown second line") << QByteArray("SPINDRELProgram\nhello\n") << QByteArray();
    }
    void requestFormats()
    {
        QFETCH(QByteArray, request);
        TCopies copies;
        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        QLocalSocket socket;
        socket.connectToServer(guard.SocketPath());
        QVERIFY(socket.waitForConnected(Patience));
        socket.write(request);
        socket.disconnectFromServer();
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QTEST(activations[0][0].toByteArray(), "token");
    }

    void killedCopyDoesNotBlock()
    {
        TCopies copies;
        QProcess *first = copies.Start();
        QTRY_VERIFY_WITH_TIMEOUT(copies.Listening(), Patience);
        first->kill(); // SIGKILL: no chance to clean up
        QVERIFY(Ends(first));

        QProcess *next = copies.Start();
        QTRY_VERIFY_WITH_TIMEOUT(copies.Listening(), Patience);
        QCOMPARE(next->state(), QProcess::Running);
        QProcess *later = copies.Start();
        QVERIFY(Ends(later));
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(next->state(), QProcess::Running);
    }

    // Whatever order they come up in, one copy stays and every other one
    // ends, having reached it.
    void tenStartsAtOnce()
    {
        TCopies copies;
        for (int i = 0; i < 10; ++i)
            copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(copies.Running(), 1, Patience);
        for (const auto &copy : copies.Started)
            if (copy->state() == QProcess::NotRunning)
                QCOMPARE(copy->exitCode(), 0);
        QVERIFY(copies.Listening());
    }

    void garbageOnTheSocket_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("noise") << QByteArray("\x00\xff garbage\n", 11);
        QTest::newRow("almost the request") << QByteArray("SPINDRELProgramX\n");
        QTest::newRow("a flood") << QByteArray(1 << 20, 'S');
        QTest::newRow("half a request, then silence") << QByteArray("SPINDREL");
    }
    void garbageOnTheSocket()
    {
        QFETCH(QByteArray, bytes);
        TCopies copies;
        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        // A silent caller is hung up on sooner; the real copy below gets the
        // real patience (and frozenFirstCopy runs the program's own).
        guard.SetPatience({.SignalMs = 3000, .StartingMs = 20000, .RequestMs = 50});

        QLocalSocket socket;
        socket.connectToServer(guard.SocketPath());
        QVERIFY(socket.waitForConnected(Patience));
        socket.write(bytes);
        socket.flush();
        // The guard hangs up on it without bringing anything forward.
        QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, Patience);
        QCOMPARE(activations.size(), 0);

        // The guard still serves a real request afterwards.
        guard.SetPatience({});
        QProcess *second = copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QVERIFY(Ends(second));
    }

    // A lock that no running copy holds, whatever is in it, never keeps the
    // game from starting.
    void damagedLockFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("old");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a lock\n\xff", 15) << false;
        QTest::newRow("garbage, two days old") << QByteArray("zzz") << true;
        QTest::newRow("a dead process") << "999999\nspindrel\n" + QSysInfo::machineHostName().toUtf8() + "\n" << false;
    }
    void damagedLockFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, old);
        TCopies copies;
        const QString lock = copies.SocketPath() + QStringLiteral(".lock");
        QVERIFY(WriteFile(lock, content));
        if (old) {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2), QFileDevice::FileModificationTime));
        }
        {
            TInstanceGuard guard(copies.Runtime.path());
            QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        }

        // And the real program, after the first copy has gone.
        QVERIFY(WriteFile(lock, content));
        QProcess *copy = copies.Start();
        QTRY_VERIFY_WITH_TIMEOUT(copies.Listening(), Patience);
        QCOMPARE(copy->state(), QProcess::Running);
    }

    // A first copy that takes no calls, stopped or never back in its event
    // loop, cannot hold later copies up nor swallow them: each start, from
    // the first, waits its patience for an answer and says there was none.
    // The waits here are short, as the answer can only never come.
    void frozenFirstCopy_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("fullQueue");
        QTest::newRow("a running program, stopped") << true << false;
        QTest::newRow("a copy that never gets to the request") << false << false;
        QTest::newRow("a copy whose queue is full") << false << true;
    }
    void frozenFirstCopy()
    {
        QFETCH(bool, stopped);
        QFETCH(bool, fullQueue);
        TCopies copies;
        std::unique_ptr<TInstanceGuard> frozen;
        std::vector<int> queued;
        QProcess *first = nullptr;
        if (stopped) {
            first = copies.Start();
            QTRY_VERIFY_WITH_TIMEOUT(copies.Listening(), Patience);
            QCOMPARE(::kill(pid_t(first->processId()), SIGSTOP), 0);
        } else {
            frozen = std::make_unique<TInstanceGuard>(copies.Runtime.path());
            QCOMPARE(frozen->Initialise(), TInstanceGuard::TRole::FirstCopy);
            if (fullQueue) {
                queued = FillQueue(frozen->SocketPath());
                QVERIFY(!queued.empty());
            }
        }

        for (int start = 1; start <= 3; ++start) {
            TInstanceGuard later(copies.Runtime.path());
            later.SetPatience({.SignalMs = 100, .StartingMs = 200, .RequestMs = 100});
            QCOMPARE(later.Initialise(), TInstanceGuard::TRole::NotAnswering);
            QVERIFY2(later.Problem().contains(QLatin1String("does not answer")), qPrintable(later.Problem()));
        }
        for (int fd : queued)
            ::close(fd);
        if (!stopped)
            return;

        // Woken, it answers what waited and what comes.
        QCOMPARE(::kill(pid_t(first->processId()), SIGCONT), 0);
        TInstanceGuard later(copies.Runtime.path());
        later.SetPatience({.SignalMs = Patience, .StartingMs = Patience, .RequestMs = Patience});
        QCOMPARE(later.Initialise(), TInstanceGuard::TRole::LaterCopy);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // A start that sees the session's runtime folder and one that sees the
    // fallback still make one copy: each also asks in the other folder.
    void copyInTheOtherRuntimeFolder_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<TInstanceGuard::TRole>("role");
        QTest::newRow("nobody") << "nobody" << TInstanceGuard::TRole::FirstCopy;
        QTest::newRow("no such folder") << "missing" << TInstanceGuard::TRole::FirstCopy;
        QTest::newRow("a running copy") << "running" << TInstanceGuard::TRole::LaterCopy;
        QTest::newRow("a stopped copy") << "stopped" << TInstanceGuard::TRole::NotAnswering;
    }
    void copyInTheOtherRuntimeFolder()
    {
        QFETCH(QString, there);
        QFETCH(TInstanceGuard::TRole, role);
        TCopies other;
        if (there == QLatin1String("missing"))
            QVERIFY(other.Runtime.remove());
        else if (there != QLatin1String("nobody")) {
            QProcess *first = other.Start();
            QTRY_VERIFY_WITH_TIMEOUT(other.Listening(), Patience);
            if (there == QLatin1String("stopped"))
                QCOMPARE(::kill(pid_t(first->processId()), SIGSTOP), 0);
        }
        TCopies copies;
        {
            TInstanceGuard guard(copies.Runtime.path());
            guard.SetOtherRuntimeDirectory(other.Runtime.path());
            const int signalMs = role == TInstanceGuard::TRole::NotAnswering ? 100 : Patience;
            guard.SetPatience({.SignalMs = signalMs, .StartingMs = signalMs, .RequestMs = Patience});
            QCOMPARE(guard.Initialise(), role);
            // A copy that does not run here keeps nothing here.
            if (role != TInstanceGuard::TRole::FirstCopy)
                QCOMPARE(QDir(copies.Runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                         QStringList{QStringLiteral("SPINDRELProgram.turn")});
        }
        for (const auto &copy : other.Started)
            ::kill(pid_t(copy->processId()), SIGCONT);
    }

    // The two folders a start may see: the session's and the fallback.
    void otherRuntimeFolder()
    {
        const QString session = QStringLiteral("/run/user/%1").arg(::geteuid());
        const QString fallback = TInstanceGuard::OtherRuntimeDirectory(session);
        QVERIFY2(fallback.startsWith(QLatin1String("/tmp/runtime-")), qPrintable(fallback));
        QCOMPARE(TInstanceGuard::OtherRuntimeDirectory(fallback), session);
        QCOMPARE(TInstanceGuard::OtherRuntimeDirectory(session + QLatin1Char('/')), fallback);
        QCOMPARE(TInstanceGuard::OtherRuntimeDirectory(QStringLiteral("/somewhere/else")), QString());
    }

    // Folders the guard cannot use: it listens in a private folder of the
    // user's own in the home instead, where a second copy still finds the
    // first.
    void runtimeFolderFallback_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("open to others") << "open";
        QTest::newRow("a link") << "link";
        QTest::newRow("another user's") << "foreign";
        QTest::newRow("path too long for a socket") << "long";
    }
    void runtimeFolderFallback()
    {
        QFETCH(QString, kind);
        QTemporaryDir root;
        QString folder = root.filePath(QStringLiteral("runtime"));
        if (kind == QLatin1String("open")) {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QDir().mkdir(root.filePath("real")));
            QVERIFY(::chmod(QFile::encodeName(root.filePath("real")).constData(), 0700) == 0);
            QVERIFY(QFile::link(root.filePath("real"), folder));
        } else if (kind == QLatin1String("foreign")) {
            if (::geteuid() != 0)
                QSKIP("making a folder of another user needs root");
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        } else if (kind == QLatin1String("long")) {
            folder = root.filePath(QString(100, QLatin1Char('r')));
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        }

        QTemporaryDir home;
        const QString inHome = home.filePath(QStringLiteral(".cache/spindrel"));
        TInstanceGuard first(folder);
        first.SetHomeDirectory(inHome);
        QCOMPARE(first.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QCOMPARE(first.SocketPath(), inHome + QStringLiteral("/SPINDRELProgram"));
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(inHome).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
        QSignalSpy activations(&first, &TInstanceGuard::ActivationRequested);
        TCopies copies;
        copies.Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        copies.Environment.insert(QStringLiteral("HOME"), home.path());
        QProcess *second = copies.Start("t0");
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QCOMPARE(activations[0][0].toByteArray(), QByteArray("t0"));
        QVERIFY(Ends(second));
        QCOMPARE(second->exitCode(), 0);
        // Nothing was made in a folder that is not ours.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/SPINDRELProgram")));
    }

    // The folder in the home is the user's own: a HOME that is open to
    // others, or someone else's (as sudo may leave it), gives way to the
    // home the user database names.
    void homeFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<bool>("used");
        QTest::newRow("private") << 0700 << false << true;
        QTest::newRow("readable by all") << 0755 << false << true;
        QTest::newRow("writable by the group") << 0770 << false << false;
        QTest::newRow("another user's") << 0700 << true << false;
    }
    void homeFolder()
    {
        QFETCH(int, mode);
        QFETCH(bool, foreign);
        QFETCH(bool, used);
        if (foreign && ::geteuid() != 0)
            QSKIP("making a folder of another user needs root");
        QTemporaryDir home;
        QVERIFY(::chmod(QFile::encodeName(home.path()).constData(), mode_t(mode)) == 0);
        if (foreign)
            QVERIFY(::chown(QFile::encodeName(home.path()).constData(), TStranger::Uid, TStranger::Uid) == 0);
        const QByteArray old = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString chosen = TInstanceGuard::HomeDirectory();
        qputenv("HOME", old);
        if (used)
            QCOMPARE(chosen, home.filePath(QStringLiteral(".cache/spindrel")));
        else
            QVERIFY2(!chosen.startsWith(home.path()), qPrintable(chosen));
    }

    // With no folder of the user's own to listen in, the program runs and
    // says why it is not guarded.
    void noFolderOfTheUsersOwn()
    {
        QTemporaryDir root;
        TInstanceGuard guard(root.filePath(QStringLiteral("missing")));
        guard.SetHomeDirectory(QString());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::Unguarded);
        QVERIFY2(guard.Problem().startsWith(QLatin1String("only one copy should run, but the guard is off: ")),
                 qPrintable(guard.Problem()));
    }

    // Another user binds what it can and plants what it can wherever the
    // guard might look: the name in the abstract namespace the guard once
    // used, and the folders in /tmp that anyone may make first, with a
    // listener whose queue is full, or one that takes every connection.
    // The game starts all the same, at once and guarded.
    void strangerCannotKeepTheGameFromStarting_data()
    {
        QTest::addColumn<bool>("ours");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("full");
        QTest::newRow("the other folder a stranger's, its queue full") << false << 0700 << true;
        QTest::newRow("the other folder open to all, a stranger listening") << false << 0777 << false;
        QTest::newRow("the other folder open to all, a stranger's queue full") << false << 0777 << true;
        QTest::newRow("our folder made by a stranger, a stranger listening") << true << 0777 << false;
        QTest::newRow("our folder made by a stranger, its queue full") << true << 0700 << true;
    }
    void strangerCannotKeepTheGameFromStarting()
    {
        QFETCH(bool, ours);
        QFETCH(int, mode);
        QFETCH(bool, full);
        if (::geteuid() != 0)
            QSKIP("another user is played by a child process that gives up root: run the tests as root (CI does)");
        QTemporaryDir root;
        QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 01777) == 0);
        const QString planted = root.filePath(QStringLiteral("runtime-victim"));
        const QByteArray plantedName = QFile::encodeName(planted);
        const TAddress socket = FileAddress(planted + QStringLiteral("/SPINDRELProgram"));
        const TAddress oldName = OldAbstractName(planted);
        TStranger stranger([&] {
            if (::mkdir(plantedName.constData(), 0700) != 0 || ::chmod(plantedName.constData(), mode_t(mode)) != 0)
                return errno;
            if (const int error = ListenAt(oldName, full))
                return error;
            return ListenAt(socket, full);
        });
        QCOMPARE(stranger.Result, 0);

        TCopies copies;
        QTemporaryDir home;
        const QString inHome = home.filePath(QStringLiteral(".cache/spindrel"));
        const QString folder = ours ? planted : copies.Runtime.path();
        TInstanceGuard guard(folder);
        guard.SetOtherRuntimeDirectory(ours ? QString() : planted);
        guard.SetHomeDirectory(inHome);
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QCOMPARE(guard.Problem(), QString());
        QCOMPARE(guard.SocketPath(), ours ? inHome + QStringLiteral("/SPINDRELProgram") : copies.SocketPath());

        // And the user's own next start finds it.
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        copies.Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        copies.Environment.insert(QStringLiteral("HOME"), home.path());
        QProcess *second = copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QVERIFY(Ends(second));
        QCOMPARE(second->exitCode(), 0);
    }

    // However often another user tries, the socket is out of its reach:
    // the first copy never even sees the connection.
    void strangerCannotReachTheSocket()
    {
        if (::geteuid() != 0)
            QSKIP("another user is played by a child process that gives up root: run the tests as root (CI does)");
        TCopies copies;
        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        const TAddress address = FileAddress(guard.SocketPath());
        TStranger stranger([&] {
            for (int attempt = 0; attempt < 1000; ++attempt) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address.Address), address.Size);
                const int error = errno;
                ::close(fd);
                if (result == 0 || error != EACCES)
                    return result == 0 ? 0 : error;
            }
            return EACCES;
        });
        QCOMPARE(stranger.Result, EACCES);
        QCoreApplication::processEvents();
        QCOMPARE(guard.ConnectionsInFlight(), 0);
    }

    // Only "coming", or a hang-up without a word from an older copy, tells
    // a later copy that the first will come forward. A first copy that ends
    // with the request unread has let go of the lock: the start takes it and
    // runs, where it once ended as if it had been answered.
    void answersThatCount_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<TInstanceGuard::TRole>("role");
        QTest::newRow("coming") << int(TFakeFirstCopy::TWay::Answer) << TInstanceGuard::TRole::LaterCopy;
        QTest::newRow("a hang-up without a word") << int(TFakeFirstCopy::TWay::HangUp) << TInstanceGuard::TRole::LaterCopy;
        QTest::newRow("something else") << int(TFakeFirstCopy::TWay::Garble) << TInstanceGuard::TRole::NotAnswering;
        QTest::newRow("a reset") << int(TFakeFirstCopy::TWay::Reset) << TInstanceGuard::TRole::FirstCopy;
    }
    void answersThatCount()
    {
        QFETCH(int, way);
        QFETCH(TInstanceGuard::TRole, role);
        TCopies copies;
        TFakeFirstCopy first(copies.Runtime.path(), TFakeFirstCopy::TWay(way));
        TInstanceGuard later(copies.Runtime.path());
        later.SetHomeDirectory(QString());
        QCOMPARE(later.Initialise(), role);
        if (role == TInstanceGuard::TRole::FirstCopy) {
            QCOMPARE(later.Problem(), QString());
            QVERIFY(copies.Listening());
        }
    }

    // Two starts at the same moment, each in a folder the other also looks
    // in: every time one runs and the other reaches it; neither waits out
    // its patience for the other, which would end it as if none answered.
    void startsInTwoFoldersAtOnce()
    {
        const TInstanceGuard::TPatience patience{.SignalMs = 2000, .StartingMs = 4000, .RequestMs = Patience};
        for (int round = 0; round < 20; ++round) {
            TCopies one, two;
            TGuardThread a(one.Runtime.path(), two.Runtime.path(), patience);
            TGuardThread b(two.Runtime.path(), one.Runtime.path(), patience);
            a.Initialise();
            b.Initialise();
            QTRY_VERIFY_WITH_TIMEOUT(a.Role >= 0 && b.Role >= 0, Patience);
            const QSet<int> roles{a.Role, b.Role};
            QCOMPARE(roles, (QSet<int>{int(TInstanceGuard::TRole::FirstCopy), int(TInstanceGuard::TRole::LaterCopy)}));
        }
    }

    // Connections that say nothing hold the first copy up to a cap and no
    // further: it takes a few at each wake-up, the rest wait in the queue,
    // unwatched, and once they have gone it serves a real start again.
    void idleConnections()
    {
        TCopies copies;
        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        const TAddress address = FileAddress(guard.SocketPath());
        std::vector<int> idle;
        auto connectOnce = [&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address.Address), address.Size) == 0)
                idle.push_back(fd);
            else
                ::close(fd);
        };
        while (idle.size() < 16)
            connectOnce();
        QCoreApplication::processEvents();
        QVERIFY2(guard.ConnectionsInFlight() <= TInstanceGuard::AcceptsPerWakeUp,
                 qPrintable(QString::number(guard.ConnectionsInFlight())));

        for (int attempt = 0; attempt < 1000; ++attempt) {
            connectOnce();
            QCoreApplication::processEvents();
        }
        QCOMPARE(guard.ConnectionsInFlight(), TInstanceGuard::MaxConnections);
        QVERIFY(!guard.Accepting());
        // Taken, and queued: the queue holds one more than its length.
        QVERIFY2(idle.size() <= size_t(TInstanceGuard::MaxConnections + 17), qPrintable(QString::number(idle.size())));

        for (int fd : idle)
            ::close(fd);
        QTRY_VERIFY_WITH_TIMEOUT(guard.ConnectionsInFlight() == 0 && guard.Accepting(), Patience);
        QProcess *later = copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QVERIFY(Ends(later));
        QCOMPARE(later->exitCode(), 0);
    }

    // A flood of real requests, far more than the cap: every one is
    // answered, none waits for ever behind the others.
    void floodOfRequests()
    {
        TCopies copies;
        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        const TAddress address = FileAddress(guard.SocketPath());
        const QByteArray request = TInstanceGuard::ActivationRequest("flood");
        constexpr int Requests = 4 * TInstanceGuard::MaxConnections;
        std::vector<int> callers;
        int most = 0;
        while (callers.size() < size_t(Requests)) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address.Address), address.Size) == 0
                && ::write(fd, request.constData(), size_t(request.size())) == request.size()) {
                ::shutdown(fd, SHUT_WR);
                callers.push_back(fd);
            } else {
                ::close(fd);
            }
            QCoreApplication::processEvents();
            most = qMax(most, guard.ConnectionsInFlight());
        }
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), Requests, Patience);
        QVERIFY(most <= TInstanceGuard::MaxConnections);
        for (int fd : callers) {
            char answer[16] = {};
            QCOMPARE(::read(fd, answer, sizeof answer), ssize_t(TInstanceGuard::ActivationAnswer().size()));
            QCOMPARE(QByteArray(answer), TInstanceGuard::ActivationAnswer());
            ::close(fd);
        }
    }

    // Out of file descriptors, the first copy stops watching its socket:
    // the connection waiting there would wake it again at once, for ever.
    // It takes the connection once it has descriptors again.
    void outOfFileDescriptors()
    {
        TCopies copies;
        TInstanceGuard guard(copies.Runtime.path());
        guard.SetPatience({.SignalMs = 3000, .StartingMs = 20000, .RequestMs = 1000});
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        auto *watcher = guard.findChild<QSocketNotifier *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(watcher);
        QSignalSpy wakeUps(watcher, &QSocketNotifier::activated);

        const TAddress address = FileAddress(guard.SocketPath());
        const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QCOMPARE(::connect(caller, reinterpret_cast<const sockaddr *>(&address.Address), address.Size), 0);
        const QByteArray request = TInstanceGuard::ActivationRequest();
        QCOMPARE(::write(caller, request.constData(), size_t(request.size())), ssize_t(request.size()));
        ::shutdown(caller, SHUT_WR);

        rlimit limit{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const int lowest = ::dup(0);
        ::close(lowest);
        rlimit none = limit;
        none.rlim_cur = rlim_t(lowest);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
        QElapsedTimer elapsed;
        elapsed.start();
        for (int turn = 0; turn < 200; ++turn)
            QCoreApplication::processEvents();
        const qint64 ms = elapsed.elapsed();
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        // Once, and once more each time it tries again.
        QVERIFY2(wakeUps.size() <= 2 + ms / 1000, qPrintable(QStringLiteral("%1 wake-ups in %2 ms").arg(wakeUps.size()).arg(ms)));

        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        ::close(caller);
    }

    // The token goes to the raise it came with, on Wayland only, and is
    // never left in the environment. A burst of requests makes two raises:
    // one at once, one when the interval is over, with the newest token.
    void activationToken_data()
    {
        QTest::addColumn<bool>("wayland");
        QTest::newRow("Wayland") << true;
        QTest::newRow("X11") << false;
    }
    void activationToken()
    {
        QFETCH(bool, wayland);
        const char *variable = "XDG_ACTIVATION_TOKEN";
        qunsetenv(variable);
        QList<QByteArray> seen; // the variable at each raise; "-" when not set
        TActivation activation([&] { seen.append(qEnvironmentVariableIsSet(variable) ? qgetenv(variable) : "-"); },
                               wayland);
        for (int request = 0; request < 1000; ++request)
            activation.Request("token-" + QByteArray::number(request));
        QCOMPARE(seen.size(), 1);
        QVERIFY(!qEnvironmentVariableIsSet(variable));
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, Patience);
        const QList<QByteArray> expected =
            wayland ? QList<QByteArray>{"token-0", "token-999"} : QList<QByteArray>{"-", "-"};
        QCOMPARE(seen, expected);
        QVERIFY(!qEnvironmentVariableIsSet(variable));
    }

    // What takes the place of the lock, the turn file or the socket in the
    // user's own folder, by accident or on purpose, is replaced: never
    // followed, never waited on, never a reason to run unguarded.
    void plantedFiles_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO for the lock") << ".lock" << "fifo";
        QTest::newRow("a folder for the lock") << ".lock" << "folder";
        QTest::newRow("a link for the lock") << ".lock" << "link";
        QTest::newRow("a FIFO for the turn") << ".turn" << "fifo";
        QTest::newRow("a link for the turn") << ".turn" << "link";
        QTest::newRow("a folder for the socket") << "" << "folder";
    }
    void plantedFiles()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, kind);
        TCopies copies;
        const QString path = copies.SocketPath() + suffix;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        } else {
            QVERIFY(QFile::link(target, path));
        }
        // A real copy, so that a start that hangs fails the test rather
        // than hang it.
        QProcess *first = copies.Start();
        QTRY_VERIFY_WITH_TIMEOUT(copies.Listening(), Patience);
        TInstanceGuard later(copies.Runtime.path());
        later.SetHomeDirectory(QString());
        QCOMPARE(later.Initialise(), TInstanceGuard::TRole::LaterCopy);
        QCOMPARE(first->state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(target));
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
