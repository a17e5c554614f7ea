// SPDX-License-Identifier: GPL-3.0-or-later
//
// One running copy per user, checked with real copies of the program. Every
// wait below is for an outcome (a copy ends, a socket answers, a connection
// is closed), with a limit only a hang would reach.
#include <QtTest>

#include "quietplatform.h"

#include <QLocalSocket>
#include <QTemporaryDir>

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

} // namespace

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

    // The guard runs before the toolkit looks for a display: a later copy
    // started with none still brings the first forward and ends well; a
    // first copy with none says what is missing and ends with 1.
    void startsWithoutADisplay()
    {
        TCopies copies;
        for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            copies.Environment.remove(QString::fromLatin1(variable));
        QProcess *lonely = copies.Start();
        QVERIFY(Ends(lonely));
        QCOMPARE(lonely->exitStatus(), QProcess::NormalExit);
        QCOMPARE(lonely->exitCode(), 1);
        QCOMPARE(lonely->readAllStandardError(),
                 QByteArray("spindrel: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n"));

        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        QProcess *later = copies.Start();
        QVERIFY(Ends(later));
        QCOMPARE(later->exitStatus(), QProcess::NormalExit);
        QCOMPARE(later->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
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
        guard.SetPatience({.SignalMs = 3000, .RequestMs = 50});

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

    // A first copy that takes no calls (frozen, or as here never back in its
    // event loop) cannot hold later copies up: once its queue is full, a
    // later copy gives up after its patience and says so.
    void frozenFirstCopy()
    {
        TCopies copies;
        TInstanceGuard frozen(copies.Runtime.path());
        QCOMPARE(frozen.Initialise(), TInstanceGuard::TRole::FirstCopy);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(frozen.SocketPath());
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        std::vector<int> queued;
        for (;;) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                QCOMPARE(errno, EAGAIN);
                ::close(fd);
                break;
            }
            queued.push_back(fd);
            QVERIFY(queued.size() < 1000);
        }

        QProcess *later = copies.Start();
        QVERIFY(later->waitForFinished(Patience));
        QCOMPARE(later->exitCode(), 1);
        QVERIFY2(later->readAllStandardError().contains("does not answer"), "no word on stderr");
        for (int fd : queued)
            ::close(fd);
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
        TInstanceGuard second(folder);
        QCOMPARE(second.Initialise("t0"), TInstanceGuard::TRole::LaterCopy);
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QCOMPARE(activations[0][0].toByteArray(), QByteArray("t0"));
        // Nothing was made in a folder that is not ours.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/SPINDRELProgram")));
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
