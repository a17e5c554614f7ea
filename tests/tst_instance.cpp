// SPDX-License-Identifier: GPL-3.0-or-later
//
// One running copy per user, checked with real copies of the program on a
// session bus that each test starts for itself. Every wait below is for an
// outcome (a copy ends, the name gets its owner, a call is answered), with a
// limit only a hang would reach.
#include <QtTest>

#include "quietplatform.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "instance/activation.h"
#include "instance/instanceguard.h"
#include "window/mainform.h"

namespace {

constexpr int Patience = 60000;
const QString Name = QLatin1String(TInstanceGuard::ServiceName);
const QString Path = QLatin1String(TInstanceGuard::ObjectPath);

// A session bus of the test's own: a dbus-daemon that ends with the test.
class TBus {
public:
    // `socket`: where it listens, when not where it chooses itself.
    explicit TBus(const QString &socket = {})
    {
        QStringList arguments{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")};
        if (!socket.isEmpty())
            arguments << QStringLiteral("--address=unix:path=") + socket;
        Daemon.start(QStringLiteral("dbus-daemon"), arguments);
        // It prints its address once it listens.
        while (!Daemon.canReadLine() && Daemon.waitForReadyRead(Patience)) {
        }
        Address = QString::fromLatin1(Daemon.readLine().trimmed());
        static int buses = 0;
        ConnectionName = QStringLiteral("test-bus-%1").arg(++buses);
    }
    ~TBus()
    {
        QDBusConnection::disconnectFromBus(ConnectionName);
        Daemon.kill();
        Daemon.waitForFinished(Patience);
    }

    // The test's own connection to it, as another program of the user's.
    QDBusConnection Connection() const { return QDBusConnection::connectToBus(Address, ConnectionName); }
    // The process that owns the program's name; 0 when none does.
    qint64 Owner() const
    {
        const QDBusReply<uint> pid = Connection().interface()->servicePid(Name);
        return pid.isValid() ? qint64(pid.value()) : 0;
    }

    QProcess Daemon;
    QString Address;
    QString ConnectionName;
};

// Copies of the program, on a bus, with a runtime folder of their own.
class TCopies {
public:
    explicit TCopies(const QString &busAddress)
    {
        QFile::setPermissions(Runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
        Environment.insert(QStringLiteral("HOME"), Home.path());
        Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char *variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID", "DBUS_SESSION_BUS_ADDRESS"})
            Environment.remove(QString::fromLatin1(variable));
        if (!busAddress.isEmpty())
            Environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    }
    ~TCopies()
    {
        for (auto &copy : Started) {
            // Never process 0, which would be this whole process group.
            if (copy->state() != QProcess::NotRunning && copy->processId() > 0)
                ::kill(pid_t(copy->processId()), SIGCONT);
            copy->kill();
            copy->waitForFinished(Patience);
        }
    }

    QProcess *Start(const QList<QPair<QString, QString>> &variables = {})
    {
        auto copy = std::make_unique<QProcess>();
        QProcessEnvironment environment = Environment;
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        copy->setProcessEnvironment(environment);
        copy->start(QStringLiteral(SPINDREL_PROGRAM_FILE), {});
        Started.push_back(std::move(copy));
        return Started.back().get();
    }

    int Running() const
    {
        int running = 0;
        for (const auto &copy : Started)
            running += copy->state() != QProcess::NotRunning;
        return running;
    }

    QTemporaryDir Runtime;
    QTemporaryDir Home;
    QProcessEnvironment Environment;
    std::vector<std::unique_ptr<QProcess>> Started;
};

// Waits for a copy to end while this process goes on answering on the bus.
bool Ends(QProcess *copy)
{
    QDeadlineTimer deadline(Patience);
    while (copy->state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    return copy->state() == QProcess::NotRunning;
}

// Folders a guard of files would have used: nothing may be made in them.
QStringList Made(const TCopies &copies)
{
    QStringList made;
    for (const QString &folder : {copies.Runtime.path(), copies.Home.path()})
        for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
            made << entry.filePath();
    return made;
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

using TVariables = QList<QPair<QString, QString>>;

} // namespace

class TestInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // The first copy owns the name on the bus it finds, through the
    // address or in the runtime folder; a second start reaches it there
    // and ends with 0, the first running on. Neither makes any file.
    void secondStartActivatesTheFirst_data()
    {
        QTest::addColumn<bool>("inRuntimeFolder");
        QTest::newRow("the bus's address given") << false;
        QTest::newRow("the bus in the runtime folder") << true;
    }
    void secondStartActivatesTheFirst()
    {
        QFETCH(bool, inRuntimeFolder);
        QTemporaryDir runtime;
        TBus bus(inRuntimeFolder ? runtime.filePath(QStringLiteral("bus")) : QString());
        QVERIFY(!bus.Address.isEmpty());
        TCopies copies(inRuntimeFolder ? QString() : bus.Address);
        if (inRuntimeFolder)
            copies.Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

        QProcess *first = copies.Start();
        QVERIFY(first->waitForStarted(Patience));
        QTRY_COMPARE_WITH_TIMEOUT(bus.Owner(), first->processId(), Patience);
        QProcess *second = copies.Start();
        QVERIFY(Ends(second));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(second->readAllStandardError(), QByteArray());
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(bus.Owner(), first->processId());
        QCOMPARE(Made(copies), QStringList());
    }

    // This test process plays the first copy, so that what a start sends
    // can be seen: its own token, under the name the desktop uses for it.
    // The window comes back from being minimised.
    void activationReachesTheFirstCopy_data()
    {
        QTest::addColumn<TVariables>("variables");
        QTest::addColumn<QVariantMap>("platformData");
        QTest::newRow("no token") << TVariables{} << QVariantMap{};
        QTest::newRow("a Wayland token") << TVariables{{"XDG_ACTIVATION_TOKEN", "launcher-token_42.x"}}
                                         << QVariantMap{{"activation-token", "launcher-token_42.x"}};
        QTest::newRow("an X11 start id") << TVariables{{"DESKTOP_STARTUP_ID", "openbox-7_TIME1234"}}
                                         << QVariantMap{{"desktop-startup-id", "openbox-7_TIME1234"}};
        QTest::newRow("both") << TVariables{{"XDG_ACTIVATION_TOKEN", "t"}, {"DESKTOP_STARTUP_ID", "t"}}
                              << QVariantMap{{"activation-token", "t"}, {"desktop-startup-id", "t"}};
    }
    void activationReachesTheFirstCopy()
    {
        QFETCH(TVariables, variables);
        QFETCH(QVariantMap, platformData);
        TBus bus;
        TInstanceGuard guard(bus.Connection());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        TMainForm form;
        form.showMinimized();
        QVERIFY(form.isMinimized());
        TActivation activation([&form] { form.BringToFront(); }, false);
        connect(&guard, &TInstanceGuard::ActivationRequested, &activation, &TActivation::Request);

        TCopies copies(bus.Address);
        QProcess *later = copies.Start(variables);
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QCOMPARE(activations[0][0].toMap(), platformData);
        QVERIFY(Ends(later));
        QCOMPARE(later->exitCode(), 0);
        QVERIFY(!form.isMinimized());
        QVERIFY(form.isVisible());
    }

    // What the first copy answers to each call of the interface: it has no
    // documents to open and no actions.
    void interfaceCalls_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("activations");
        const QVariantMap token{{"activation-token", "x"}};
        QTest::newRow("Activate") << "Activate" << QVariantList{token} << QString() << 1;
        QTest::newRow("Open") << "Open" << QVariantList{QStringList{"file:///tmp/a.txt"}, token}
                              << "org.freedesktop.DBus.Error.NotSupported" << 0;
        QTest::newRow("ActivateAction") << "ActivateAction"
                                        << QVariantList{"quit", QVariant::fromValue(QVariantList{}), token}
                                        << "org.freedesktop.DBus.Error.InvalidArgs" << 0;
        QTest::newRow("Activate without its argument") << "Activate" << QVariantList{}
                                                       << "org.freedesktop.DBus.Error.UnknownMethod" << 0;
    }
    void interfaceCalls()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);
        QFETCH(int, activations);
        TBus bus;
        QDBusConnection own = QDBusConnection::connectToBus(bus.Address, QStringLiteral("first-copy"));
        std::optional<TInstanceGuard> guard(std::in_place, own);
        QCOMPARE(guard->Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activated(&*guard, &TInstanceGuard::ActivationRequested);

        QDBusMessage call = QDBusMessage::createMethodCall(Name, Path, QLatin1String(TInstanceGuard::Interface), method);
        call.setArguments(arguments);
        QDBusPendingCall pending = bus.Connection().asyncCall(call);
        QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), Patience);
        QCOMPARE(pending.reply().errorName(), error);
        QCOMPARE(activated.size(), activations);
        guard.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("first-copy"));
    }

    // Whatever order they come up in, one copy stays, owning the name, and
    // every other one ends with 0, having reached it.
    void tenStartsAtOnce()
    {
        TBus bus;
        TCopies copies(bus.Address);
        for (int i = 0; i < 10; ++i)
            copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(copies.Running(), 1, Patience);
        for (const auto &copy : copies.Started) {
            if (copy->state() == QProcess::NotRunning)
                QCOMPARE(copy->exitCode(), 0);
            else
                QTRY_COMPARE_WITH_TIMEOUT(bus.Owner(), copy->processId(), Patience);
        }
    }

    // A first copy that is stopped cannot hold later copies up: each says
    // so once the call's 3 s are over, without the patience a copy that is
    // still starting gets, and ends with 1. Woken, the first copy answers
    // again. (The time itself depends on the machine's load and is only
    // printed: 3.0 to 3.3 s here, at a load of 12.)
    void frozenFirstCopy()
    {
        TBus bus;
        TCopies copies(bus.Address);
        QProcess *first = copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(bus.Owner(), first->processId(), Patience);
        QCOMPARE(::kill(pid_t(first->processId()), SIGSTOP), 0);

        QElapsedTimer elapsed;
        elapsed.start();
        QProcess *later = copies.Start();
        QVERIFY(Ends(later));
        qInfo("a later start ended after %lld ms", elapsed.elapsed());
        QVERIFY2(elapsed.elapsed() < TInstanceGuard::TPatience{}.StartingMs, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(later->exitStatus(), QProcess::NormalExit);
        QCOMPARE(later->exitCode(), 1);
        QCOMPARE(later->readAllStandardError(),
                 "spindrel: a running copy holds " + Name.toLatin1() + " but does not answer; not starting another\n");

        QCOMPARE(::kill(pid_t(first->processId()), SIGCONT), 0);
        QProcess *woken = copies.Start();
        QVERIFY(Ends(woken));
        QCOMPARE(woken->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
    }

    // Another program of the user's holds the name without answering as
    // the game does: a start says so at once and ends with 1.
    void nameHeldByAnotherProgram_data()
    {
        QTest::addColumn<bool>("object");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing at the path") << false << "org.freedesktop.DBus.Error.UnknownObject";
        QTest::newRow("another interface there") << true << "org.freedesktop.DBus.Error.UnknownInterface";
    }
    void nameHeldByAnotherProgram()
    {
        QFETCH(bool, object);
        QFETCH(QString, error);
        TBus bus;
        QDBusConnection other = bus.Connection();
        QObject something;
        if (object)
            QVERIFY(other.registerObject(Path, &something, QDBusConnection::ExportAllProperties));
        QVERIFY(other.registerService(Name));

        TCopies copies(bus.Address);
        QProcess *start = copies.Start();
        QVERIFY(Ends(start));
        QCOMPARE(start->exitCode(), 1);
        QCOMPARE(start->readAllStandardError(), "spindrel: " + Name.toLatin1()
                                                    + " is held by a program that does not answer as Spindrel ("
                                                    + error.toLatin1() + "); not starting another\n");
        other.unregisterObject(Path);
    }

    // Without a session bus the game runs, every copy, each saying in one
    // line that the rule is off; no file is made anywhere instead.
    void withoutASessionBus_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("none at all") << QString()
                                     << QByteArray("no session bus: DBUS_SESSION_BUS_ADDRESS is not set, and XDG_RUNTIME_DIR holds none");
        QTest::newRow("an address where no bus answers")
            << "unix:path=/nonexistent/spindrel-no-bus" << QByteArray("cannot connect to the session bus (");
    }
    void withoutASessionBus()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, why);
        TCopies copies(address);
        const QByteArray line = "spindrel: only one copy should run, but the guard is off: " + why;
        for (int copy = 0; copy < 2; ++copy) {
            QProcess *start = copies.Start();
            start->setReadChannel(QProcess::StandardError);
            QTRY_VERIFY_WITH_TIMEOUT(start->canReadLine() || start->state() == QProcess::NotRunning, Patience);
            const QByteArray said = start->readLine();
            QVERIFY2(address.isEmpty() ? said == line + "\n" : said.startsWith(line) && said.endsWith(")\n"),
                     said.constData());
        }
        QCOMPARE(copies.Running(), 2);
        QCOMPARE(Made(copies), QStringList());
    }

    // The guard runs before the toolkit looks for a display: a first copy
    // with none, or with one named where nothing answers, says what is
    // missing and ends with 1.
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
        TBus bus;
        TCopies copies(bus.Address);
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
    }

    // A later copy started with no display of its own still brings the
    // first forward and ends well.
    void laterCopyWithoutADisplay()
    {
        TBus bus;
        TInstanceGuard guard(bus.Connection());
        QCOMPARE(guard.Initialise(), TInstanceGuard::TRole::FirstCopy);
        QSignalSpy activations(&guard, &TInstanceGuard::ActivationRequested);
        TCopies copies(bus.Address);
        for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            copies.Environment.remove(QString::fromLatin1(variable));
        QProcess *later = copies.Start();
        QTRY_COMPARE_WITH_TIMEOUT(activations.size(), 1, Patience);
        QVERIFY(Ends(later));
        QCOMPARE(later->exitStatus(), QProcess::NormalExit);
        QCOMPARE(later->exitCode(), 0);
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
            activation.Request({{QStringLiteral("activation-token"), "token-" + QByteArray::number(request)}});
        QCOMPARE(seen.size(), 1);
        QVERIFY(!qEnvironmentVariableIsSet(variable));
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, Patience);
        const QList<QByteArray> expected =
            wayland ? QList<QByteArray>{"token-0", "token-999"} : QList<QByteArray>{"-", "-"};
        QCOMPARE(seen, expected);
        QVERIFY(!qEnvironmentVariableIsSet(variable));
    }

    // Which token of a request serves the platform the game runs on.
    void tokenForThePlatform_data()
    {
        QTest::addColumn<QVariantMap>("platformData");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::newRow("none") << QVariantMap{} << QByteArray() << QByteArray();
        QTest::newRow("a Wayland token") << QVariantMap{{"activation-token", "w"}} << QByteArray("w") << QByteArray();
        QTest::newRow("an X11 start id") << QVariantMap{{"desktop-startup-id", "x"}} << QByteArray("x") << QByteArray("x");
        QTest::newRow("both") << QVariantMap{{"activation-token", "w"}, {"desktop-startup-id", "x"}} << QByteArray("w")
                              << QByteArray("x");
    }
    void tokenForThePlatform()
    {
        QFETCH(QVariantMap, platformData);
        QTEST(TActivation::Token(platformData, true), "wayland");
        QTEST(TActivation::Token(platformData, false), "x11");
    }

    // The game's own start token stays for its first window, and goes once
    // that window is on the screen.
    void startTokenGoesOnceTheWindowIsShown()
    {
        qputenv("XDG_ACTIVATION_TOKEN", "the-games-own");
        qputenv("DESKTOP_STARTUP_ID", "the-games-own_TIME1");
        TMainForm form;
        TActivation::ForgetStartToken(form);
        QCoreApplication::processEvents();
        QVERIFY(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN") && qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"), Patience);
        QVERIFY(!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
    }
};

QTEST_MAIN(TestInstance)
#include "tst_instance.moc"
