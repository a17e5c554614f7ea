// SPDX-License-Identifier: GPL-3.0-or-later
//
// One running copy per user, checked with real copies of the program. Every
// wait below is for an outcome (a copy ends, a socket answers, a connection
// is closed), with a limit only a hang would reach.
#include <QtTest>

#include "quietplatform.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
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
        QTest::newRow("a running copy") << "running" << TInstanceGuard::TRole::LaterCopy;
        QTest::newRow("a stopped copy") << "stopped" << TInstanceGuard::TRole::NotAnswering;
    }
    void copyInTheOtherRuntimeFolder()
    {
        QFETCH(QString, there);
        QFETCH(TInstanceGuard::TRole, role);
        TCopies other;
        if (there != QLatin1String("nobody")) {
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

    // Folders the guard cannot use: it falls back to an abstract socket of
    // the user's own, where a second copy still finds the first.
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

        TInstanceGuard first(folder);
        QCOMPARE(first.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QVERIFY2(first.SocketPath().startsWith(QLatin1Char('@')), qPrintable(first.SocketPath()));
        QSignalSpy activations(&first, &TInstanceGuard::ActivationRequested);
        TCopies copies;
        copies.Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        QProcess *second = copies.Start("t0");
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QCOMPARE(activations[0][0].toByteArray(), QByteArray("t0"));
        QVERIFY(Ends(second));
        QCOMPARE(second->exitCode(), 0);
        // Nothing was made in a folder that is not ours.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/SPINDRELProgram")));
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
