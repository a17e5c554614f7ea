// SPDX-License-Identifier: GPL-3.0-or-later
//
// What keeps time in the window, on the test's own time: the game clock's
// ticks on a virtual clock, and the frame pacer's paths for an X server
// (with and without a compositing manager) and a Wayland compositor, on a
// stand-in for the platform with a clock of its own.
#include <QtTest>

#include "quietplatform.h"

#include <QBasicTimer>
#include <QLabel>
#include <QWindow>

#include "virtualclock.h"
#include "window/commandrunner.h"
#include "window/framepacer.h"
#include "window/gameclock.h"

namespace {

using TKind = TFramePacer::TPlatform::TKind;

// The platform as a test has it while it lives: its kind, whether a
// compositing manager runs, its time; the frame timer it was asked for
// never runs in real time but times out when the test says.
class TTestPlatform : public TFramePacer::TPlatform {
public:
    explicit TTestPlatform(TKind kind, bool compositing = true) : Display(kind), Compositing(compositing)
    {
        TFramePacer::SetPlatform(this);
    }
    ~TTestPlatform() override { TFramePacer::SetPlatform(nullptr); }
    TTestPlatform(const TTestPlatform &) = delete;
    TTestPlatform &operator=(const TTestPlatform &) = delete;

    TKind Kind() override { return Display; }
    bool CompositingManager() override { return Compositing; }
    qint64 Now() override { return Time; }
    void StartTimer(QBasicTimer &timer, int ms, QObject &object) override
    {
        timer.start(3'600'000, &object); // an hour: never within a test
        Timer = &timer;
        TimerObject = &object;
        Waits << ms;
    }
    void RequestUpdate(QWindow &window) override { Updates << &window; }

    // The frame timer times out, if it is running.
    bool TimeOut()
    {
        if (!Timer || !Timer->isActive())
            return false;
        QTimerEvent event(Timer->timerId());
        QCoreApplication::sendEvent(TimerObject, &event);
        return true;
    }

    TKind Display;
    bool Compositing;
    qint64 Time = 1'000'000'000;
    QList<int> Waits;
    QList<QWindow *> Updates;

private:
    QBasicTimer *Timer = nullptr;
    QObject *TimerObject = nullptr;
};

class TPaintCounter : public QWidget {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++Paints; }
};

// A window paced on `platform`, shown, with everything its showing asked
// for painted.
struct TPacedWindow {
    explicit TPacedWindow(TTestPlatform &platform) : Platform(platform)
    {
        Window.resize(120, 80);
        Window.show();
        if (!QTest::qWaitForWindowExposed(&Window))
            return;
        QCoreApplication::sendPostedEvents();
        for (int frame = 0; frame < 10 && Platform.TimeOut(); ++frame)
            QCoreApplication::sendPostedEvents();
        if (QWindow *handle = Window.windowHandle(); Platform.Updates.contains(handle)) {
            QEvent frame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(handle, &frame);
        }
        ShowWaits = Platform.Waits;
        Platform.Waits.clear();
        Platform.Updates.clear();
        Exposed = true;
    }
    // A repaint the toolkit asks for, as any widget's update() does.
    void Update()
    {
        Window.update();
        QCoreApplication::sendPostedEvents();
    }
    qint64 Interval() const { return TFramePacer::FrameInterval(Window.screen()->refreshRate()); }

    TTestPlatform &Platform;
    TPaintCounter Window;
    int Marks = 0;
    TFramePacer Pacer{Window, [this] { ++Marks; }};
    bool Exposed = false;
    // The frame timer's waits while it was shown.
    QList<int> ShowWaits;
};

// Stands in for a compositor's frames, to set as the pacer's frame source.
class TNoFrames : public TFramePacer::TFrameSource {
public:
    void Request(TFramePacer &) override { ++Requests; }
    int Requests = 0;
};

} // namespace

class TestTiming : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // The game clock's caption changes just past each whole second of the
    // game, by its timer on the runner's clock (here the test's, started
    // just before its 32-bit counter wraps); a stopped clock and a new game
    // leave no timer running.
    void gameClockTicks()
    {
        const std::uint32_t start = 0xFFFF'FC00u;
        TVirtualClock time(start);
        TCommandRunner runner;
        runner.SetClock(&time);
        QLabel label;
        TGameClock clock(label, runner);
        QCOMPARE(label.findChild<TGameClock *>(QStringLiteral("GameClock")), &clock);
        QCOMPARE(label.text(), QStringLiteral("Time: 0:00"));
        QCOMPARE(label.accessibleName(), QStringLiteral("Time: 0:00"));
        QCOMPARE(time.TimersSet(), 0);
        clock.Start();
        QCOMPARE(time.TimersSet(), 1);
        const struct {
            std::uint32_t At;
            const char *Shown;
        } ticks[] = {{1004, "0:00"}, {1005, "0:01"}, {2004, "0:01"}, {2005, "0:02"}, {600004, "9:59"}, {600005, "10:00"}};
        for (const auto &tick : ticks) {
            time.Advance(tick.At - (time.Time - start));
            QCOMPARE(label.text(), QStringLiteral("Time: %1").arg(QLatin1String(tick.Shown)));
        }
        // A longer caption is read whole. The label's name, what a screen
        // reader finds, changes only when the clock is described.
        QCOMPARE(label.size(), label.sizeHint());
        QCOMPARE(label.accessibleName(), QStringLiteral("Time: 0:00"));
        clock.Describe();
        QCOMPARE(label.accessibleName(), QStringLiteral("Time: 10:00"));
        QCOMPARE(time.TimersSet(), 1);
        clock.Stop();
        QCOMPARE(time.TimersSet(), 0);
        time.Advance(5000);
        QCOMPARE(label.text(), QStringLiteral("Time: 10:00"));

        clock.Reset();
        clock.Start();
        time.Advance(1005);
        QCOMPARE(label.text(), QStringLiteral("Time: 0:01"));
        clock.Reset();
        QCOMPARE(time.TimersSet(), 0);
        QCOMPARE(label.accessibleName(), QStringLiteral("Time: 0:00"));
        time.Advance(5000);
        QCOMPARE(label.text(), QStringLiteral("Time: 0:00"));
    }

    // The frames' interval from the screen's refresh rate: 60 Hz where the
    // screen says nothing likely.
    void frameInterval_data()
    {
        QTest::addColumn<qreal>("rate");
        QTest::addColumn<qint64>("interval");
        const qint64 sixty = 16'666'667;
        QTest::newRow("60 Hz") << qreal(60) << sixty;
        QTest::newRow("144 Hz, rounded up") << qreal(144) << qint64(6'944'445);
        QTest::newRow("20 Hz, the least believed") << qreal(20) << qint64(50'000'000);
        QTest::newRow("19.5 Hz") << qreal(19.5) << sixty;
        QTest::newRow("500 Hz, the most believed") << qreal(500) << qint64(2'000'000);
        QTest::newRow("500.5 Hz") << qreal(500.5) << sixty;
        QTest::newRow("none") << qreal(0) << sixty;
        QTest::newRow("not a number") << qQNaN() << sixty;
    }
    void frameInterval()
    {
        QFETCH(qreal, rate);
        QFETCH(qint64, interval);
        QCOMPARE(TFramePacer::FrameInterval(rate), interval);
    }

    // On X with a compositing manager a frame is the screen's refresh, kept
    // by a timer: the toolkit's repaints and the board's held moves wait
    // for it, and are painted and shown together at its time, once; the
    // timer waits out what is left of the refresh interval since the last
    // frame, rounded up to the millisecond.
    void xFrameTimer_data()
    {
        QTest::addColumn<qint64>("sinceLast");
        QTest::addColumn<int>("wait");
        QTest::newRow("long after the last") << qint64(5 * 16'666'667) << 0;
        QTest::newRow("at once after the last") << qint64(0) << 17;
        QTest::newRow("15 ms to wait") << qint64(16'666'667 - 15'000'000) << 15;
        QTest::newRow("a nanosecond more") << qint64(16'666'667 - 15'000'001) << 16;
    }
    void xFrameTimer()
    {
        QFETCH(qint64, sinceLast);
        QFETCH(int, wait);
        TTestPlatform platform(TKind::X);
        TPacedWindow paced(platform);
        QVERIFY(paced.Exposed);
        QCOMPARE(paced.ShowWaits.value(0), 0); // the first frame: at once
        QCOMPARE(paced.Interval(), qint64(16'666'667));
        platform.Time += paced.Interval();
        QVERIFY(paced.Pacer.FrameNow());
        platform.Time += sinceLast;
        QVERIFY(TFramePacer::Paced());
        const int paints = paced.Window.Paints, marks = paced.Marks;
        paced.Update();
        paced.Pacer.Hold();
        paced.Update();
        QCOMPARE(platform.Waits, QList<int>{wait});
        QCOMPARE(paced.Window.Paints, paints);
        QCOMPARE(paced.Marks, marks);
        // Another timer's event is not the frame's.
        QTimerEvent other(paced.Window.startTimer(3'600'000));
        QCoreApplication::sendEvent(&paced.Pacer, &other);
        QCOMPARE(paced.Window.Paints, paints);
        QVERIFY(platform.TimeOut());
        QCOMPARE(paced.Window.Paints, paints + 1);
        QCOMPARE(paced.Marks, marks + 1);
        QVERIFY(!platform.TimeOut());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(paced.Window.Paints, paints + 1);

        // An update request to the window (a compositor's frame, which X
        // has none of) is no frame of the pacer's on X.
        paced.Pacer.Hold();
        paced.Update();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(paced.Window.windowHandle(), &request);
        QCOMPARE(paced.Marks, marks + 1);
        QVERIFY(platform.TimeOut());
        QCOMPARE(paced.Marks, marks + 2);
        // A frame nobody asked for shows nothing.
        paced.Pacer.Frame();
        QCOMPARE(paced.Marks, marks + 2);
    }

    // Held back before the window is there: nothing is paced yet, and what
    // was held back is marked at once.
    void xBeforeTheWindowIsShown()
    {
        TTestPlatform platform(TKind::X);
        TPaintCounter window;
        int marks = 0;
        TFramePacer pacer(window, [&] { ++marks; });
        pacer.Hold();
        QCOMPARE(marks, 1);
        QVERIFY(platform.Waits.isEmpty());
        QVERIFY(pacer.FrameNow());
    }

    // On X a step may be shown at once, as a plain X server shows it, when
    // no frame is awaited and the last was a refresh interval ago or more;
    // it then counts as a frame.
    void xFrameNow()
    {
        TTestPlatform platform(TKind::X);
        TPacedWindow paced(platform);
        QVERIFY(paced.Exposed);
        const qint64 interval = paced.Interval();
        platform.Time += interval;
        QVERIFY(paced.Pacer.FrameNow());
        QVERIFY(!paced.Pacer.FrameNow());
        platform.Time += interval - 1;
        QVERIFY(!paced.Pacer.FrameNow());
        platform.Time += 1;
        QVERIFY(paced.Pacer.FrameNow());
        // A frame awaited: whatever comes waits for it too.
        platform.Time += 5 * interval;
        paced.Pacer.Hold();
        QVERIFY(!paced.Pacer.FrameNow());
        QVERIFY(platform.TimeOut());
        QVERIFY(!paced.Pacer.FrameNow()); // the frame just shown
        platform.Time += interval;
        QVERIFY(paced.Pacer.FrameNow());
        // A frame source of a test's takes over; so does another display.
        platform.Time += interval;
        TNoFrames frames;
        TFramePacer::SetFrameSource(&frames);
        const bool withSource = paced.Pacer.FrameNow();
        TFramePacer::SetFrameSource(nullptr);
        QVERIFY(!withSource);
        platform.Display = TKind::Wayland;
        QVERIFY(!paced.Pacer.FrameNow());
    }

    // Whether a compositing manager runs is looked at again every so many
    // calls, and not while a frame is awaited: what was held back for it
    // is always shown by a frame.
    void xCompositingManagerFollowed()
    {
        const int every = TFramePacer::CompositingCheckEvery;
        TTestPlatform platform(TKind::X);
        TPaintCounter window;
        int marks = 0;
        TFramePacer pacer(window, [&] { ++marks; });
        QVERIFY(TFramePacer::Paced()); // the first call looks
        platform.Compositing = false;
        for (int call = 2; call < every; ++call)
            QVERIFY(TFramePacer::Paced());
        QVERIFY(!TFramePacer::Paced());
        platform.Compositing = true;
        for (int call = 1; call < every; ++call)
            QVERIFY(!TFramePacer::Paced());
        QVERIFY(TFramePacer::Paced());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents();
        for (int frame = 0; frame < 10 && platform.TimeOut(); ++frame)
            QCoreApplication::sendPostedEvents();
        pacer.Hold();
        platform.Compositing = false;
        for (int call = 0; call < 2 * every; ++call)
            QVERIFY(TFramePacer::Paced());
        QVERIFY(platform.TimeOut());
        bool paced = true;
        for (int call = 0; call < every && paced; ++call)
            paced = TFramePacer::Paced();
        QVERIFY(!paced);

        // A pacer gone while its frame was awaited awaits nothing any more.
        platform.Compositing = true;
        for (int call = 0; call < every && !paced; ++call)
            paced = TFramePacer::Paced();
        QVERIFY(paced);
        {
            TPaintCounter other;
            TFramePacer gone(other, [] {});
            other.show();
            QVERIFY(QTest::qWaitForWindowExposed(&other));
            gone.Hold();
        }
        platform.Compositing = false;
        for (int call = 0; call < every && paced; ++call)
            paced = TFramePacer::Paced();
        QVERIFY(!paced);
    }

    // On X with no compositing manager nothing waits: the toolkit paints
    // as it always does, and nothing held back is marked for an expose.
    void xWithoutCompositingManager()
    {
        TTestPlatform platform(TKind::X, false);
        TPacedWindow paced(platform);
        QVERIFY(paced.Exposed);
        QVERIFY(!TFramePacer::Paced());
        const int paints = paced.Window.Paints;
        paced.Update();
        QCOMPARE(paced.Window.Paints, paints + 1);
        QVERIFY(platform.Waits.isEmpty());
        QExposeEvent expose(QRegion(0, 0, 8, 8));
        QCoreApplication::sendEvent(paced.Window.windowHandle(), &expose);
        QCOMPARE(paced.Marks, 0);
    }

    // Under Wayland the compositor's frame callback paces the frames: the
    // pacer asks the window for its next frame and answers it itself,
    // once; an expose paints what is held back with it.
    void waylandFrames()
    {
        TTestPlatform platform(TKind::Wayland);
        TPacedWindow paced(platform);
        QVERIFY(paced.Exposed);
        QVERIFY(TFramePacer::Paced());
        QWindow *handle = paced.Window.windowHandle();
        const int paints = paced.Window.Paints, marks = paced.Marks;
        paced.Update();
        QCOMPARE(platform.Updates, QList<QWindow *>{handle});
        QCOMPARE(paced.Window.Paints, paints);
        QVERIFY(!paced.Pacer.FrameNow());
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(handle, &frame);
        QCOMPARE(paced.Window.Paints, paints + 1);
        QCOMPARE(paced.Marks, marks + 1);
        // No frame asked for: the window's own, not the pacer's.
        QEvent unasked(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(handle, &unasked);
        QCOMPARE(paced.Marks, marks + 1);
        QVERIFY(platform.Waits.isEmpty());
        QExposeEvent expose(QRegion(0, 0, 8, 8));
        QCoreApplication::sendEvent(handle, &expose);
        QCOMPARE(paced.Marks, marks + 2);
        // With a test's frame source, its frames and not the compositor's.
        QCoreApplication::sendEvent(handle, &frame); // whatever the expose asked for
        TNoFrames frames;
        TFramePacer::SetFrameSource(&frames);
        paced.Pacer.Hold();
        const int marksHeld = paced.Marks;
        QCoreApplication::sendEvent(handle, &frame);
        const int marksWithSource = paced.Marks;
        TFramePacer::SetFrameSource(nullptr);
        QCOMPARE(frames.Requests, 1);
        QCOMPARE(marksWithSource, marksHeld);
        paced.Pacer.Frame();
    }

    // Elsewhere (the offscreen platform among them) nothing is paced.
    void otherDisplays()
    {
        TTestPlatform platform(TKind::Other);
        TPacedWindow paced(platform);
        QVERIFY(paced.Exposed);
        QVERIFY(!TFramePacer::Paced());
        QVERIFY(!paced.Pacer.FrameNow());
        const int paints = paced.Window.Paints;
        paced.Update();
        QCOMPARE(paced.Window.Paints, paints + 1);
        QVERIFY(platform.Waits.isEmpty() && platform.Updates.isEmpty());
    }
};

QTEST_MAIN(TestTiming)
#include "tst_timing.moc"
