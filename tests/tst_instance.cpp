// One running copy per user, checked with real copies of the program.
#include <QtTest>

#include "quietplatform.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <memory>

#include "instance/instanceguard.h"
#include "window/mainform.h"

namespace {

// A private runtime folder and the copies of the program started in it.
class TCopies {
public:
    TCopies()
    {
        QFile::setPermissions(Runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
        Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    ~TCopies()
    {
        for (auto &copy : Started) {
            copy->kill();
            copy->waitForFinished(5000);
        }
    }

    QProcess *Start()
    {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(Environment);
        copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
        return socket.waitForConnected(200);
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
bool Ends(QProcess *copy) { return copy->state() == QProcess::NotRunning || copy->waitForFinished(5000); }

} // namespace

class TestInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void secondStartActivatesTheFirst()
    {
        TCopies copies;
        QProcess *first = copies.Start();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY(copies.Listening());

        QProcess *second = copies.Start();
        QVERIFY(Ends(second));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // This test process plays the first copy, so the request can be seen.
    void activationReachesTheFirstCopy()
    {
        TCopies copies;
        TInstanceGuard guard(copies.Runtime.path());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);

        QProcess *second = copies.Start();
        QTRY_COMPARE(activations.size(), 1);
        QVERIFY(Ends(second));
        QCOMPARE(second->exitCode(), 0);

        TMainForm form;
        form.showMinimized();
        QVERIFY(form.isMinimized());
        connect(&guard, &TInstanceGuard::ActivationRequested, &form, &TMainForm::BringToFront);
        copies.Start();
        QTRY_COMPARE(activations.size(), 2);
        QVERIFY(!form.isMinimized());
        QVERIFY(form.isVisible());
    }

    void killedCopyDoesNotBlock()
    {
        TCopies copies;
        QProcess *first = copies.Start();
        QTRY_VERIFY(copies.Listening());
        first->kill(); // SIGKILL: no chance to clean up
        QVERIFY(Ends(first));

        QProcess *next = copies.Start();
        QTRY_VERIFY(copies.Listening());
        QCOMPARE(next->state(), QProcess::Running);
        QProcess *later = copies.Start();
        QVERIFY(Ends(later));
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(next->state(), QProcess::Running);
    }

    void tenStartsAtOnce()
    {
        TCopies copies;
        for (int i = 0; i < 10; ++i)
            copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(copies.Running(), 1, 15000);
        QTest::qWait(500); // and it stays at one
        QCOMPARE(copies.Running(), 1);
        for (const auto &copy : copies.Started)
            if (copy->state() == QProcess::NotRunning)
                QCOMPARE(copy->exitCode(), 0);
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

        QLocalSocket socket;
        socket.connectToServer(guard.SocketPath());
        QVERIFY(socket.waitForConnected(1000));
        socket.write(bytes);
        socket.flush();
        QTest::qWait(300);
        QCOMPARE(activations.size(), 0);

        // The guard still serves a real request afterwards.
        QProcess *second = copies.Start();
        QTRY_COMPARE(activations.size(), 1);
        QVERIFY(Ends(second));
    }

    void unusableRuntimeFolder()
    {
        TInstanceGuard guard(QStringLiteral("/nonexistent/runtime"));
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::Unguarded);
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
