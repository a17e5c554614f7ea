// SPDX-License-Identifier: GPL-3.0-or-later
//
// The board drawn at the device pixel ratio of the run (CTest runs this at
// 1, 1.5 and 2 through QT_SCALE_FACTOR): every disk's outline is its edge, so
// no pixel of disk fill ever touches the background, and the base under the
// largest disk is solid; and what a moving disk leaves on the screen step by
// step is what a full repaint of the board draws.
#include <QtTest>

#include "quietplatform.h"

#include "boarddriver.h"
#include "formparts.h"
#include "shownform.h"
#include "window/framepacer.h"
#include "window/mainform.h"
#include "window/shape.h"

#include <QBackingStore>
#include <QScreen>
#include <qpa/qplatformbackingstore.h>

namespace {

// Whether the window shows the board as a full repaint of it draws it: on
// an X server, as the server has the window's pixels (run by hand under
// xcb, this checks what reaches the screen); on the offscreen platform, as
// its store has them.
bool ShownAsDrawn(TMainForm &form)
{
    TBoard &board = BoardOf(form);
    const qreal ratio = form.devicePixelRatioF();
    const QPoint offset = board.mapTo(&form, QPoint());
    const QRect onScreen(QPointF(offset * ratio).toPoint(), QSizeF(board.size() * ratio).toSize());
    const QImage window = QGuiApplication::platformName() == QLatin1String("xcb")
                              ? form.screen()->grabWindow(form.winId()).toImage()
                              : form.backingStore()->handle()->toImage();
    return window.copy(onScreen).convertToFormat(QImage::Format_RGB32)
           == board.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// At a fractional scale the board lies a fraction of a device pixel off the
// window's grid: a rendering of it alone cannot match the window's pixels.
bool WholeScale(const QWidget &form)
{
    const qreal ratio = form.devicePixelRatioF();
    return ratio == qreal(int(ratio));
}

// What the window shows now, on the offscreen platform: its store, copied.
// A copy that shared the store's pixels would make its next paint detach
// them from the clip the toolkit set for it.
QImage Shown(TMainForm &form) { return form.backingStore()->handle()->toImage().copy(); }

// Stands in for a compositor's frame callbacks while it lives: it notes the
// frame asked for, and the test answers it when it likes.
class TTestFrames : public TFramePacer::TFrameSource {
public:
    TTestFrames() { TFramePacer::SetFrameSource(this); }
    ~TTestFrames() override { TFramePacer::SetFrameSource(nullptr); }
    TTestFrames(const TTestFrames &) = delete;
    TTestFrames &operator=(const TTestFrames &) = delete;

    void Request(TFramePacer &pacer) override
    {
        Asked = &pacer;
        ++Requests;
    }
    // The next frame, if one was asked for.
    bool Deliver()
    {
        TFramePacer *pacer = Asked;
        Asked = nullptr;
        if (pacer)
            pacer->Frame();
        return pacer;
    }

    TFramePacer *Asked = nullptr;
    int Requests = 0;
};

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void outlinesAreTheEdges()
    {
        TMainForm form;
        QVERIFY(ShowForm(form));
        const qreal ratio = form.devicePixelRatioF();
        qInfo("device pixel ratio %g", ratio);
        // A disk moved off the tower stands alone, with background all round.
        Drive(form).StartManualPlay();
        Drive(form).PressPeg(1);
        Drive(form).PressPeg(2);

        const QImage board = BoardOf(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(qAbs(board.width() - BoardOf(form).width() * ratio) <= 1);
        const QRgb yellow = qRgb(255, 255, 0), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        int fringe = 0;
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x) {
                if (board.pixel(x, y) != white)
                    continue;
                const QPoint around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const QPoint &p : around)
                    if (board.valid(p) && board.pixel(p) == yellow)
                        ++fringe;
            }
        QCOMPARE(fringe, 0);

        // Under the middle of the largest disk: disk, outline, then the base,
        // with no light line between them.
        const TShape *largest = BoardOf(form).DiskShapes[9];
        const int column = qRound((largest->Rect().x() + largest->Rect().width() / 2.0) * ratio);
        int y = qRound((largest->Rect().y() + largest->Rect().height() / 2.0) * ratio);
        while (board.pixel(column, y) == white)
            ++y;
        const int baseBottom = int((BoardOf(form).SpindleBase->Rect().y() + BoardOf(form).SpindleBase->Rect().height()) * ratio) - 1;
        for (; y <= baseBottom; ++y)
            QVERIFY2(board.pixel(column, y) == black, qPrintable(QStringLiteral("row %1").arg(y)));
    }

    // A step moves the disk's pixels in the window's store and paints only
    // the strip it uncovers; after every step the screen must hold what the
    // board draws from scratch: lifting off a disk, landing on one, passing
    // the spindles, marked with a thick outline or not.
    void stepsLeaveWhatAFullRepaintDraws()
    {
        TMainForm form;
        QVERIFY(ShowForm(form, 3));
        if (!WholeScale(form))
            QSKIP("the board alone and the window round a fractional scale differently");
        TBoard &board = BoardOf(form);
        int steps = 0;
        QStringList wrong;
        QObject::connect(&form, &TMainForm::DiskStepped, &form, [&] {
            ++steps;
            QCoreApplication::sendPostedEvents(); // the step's paint
            if (!ShownAsDrawn(form) && wrong.size() < 3)
                wrong << QStringLiteral("step %1").arg(steps);
        });
        Drive(form).PressPeg(1);
        Drive(form).PressPeg(2); // off the tower onto the base
        board.ShowMarks({2, 0, 0});
        Drive(form).PressPeg(1);
        Drive(form).PressPeg(3); // marked
        board.ShowMarks({});
        Drive(form).PressPeg(2);
        Drive(form).PressPeg(3); // onto a disk
        QCOMPARE(form.Game().Disks()[1].Peg, 3);
        QVERIFY(steps > 100);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    // A step that comes while a repaint is still queued (a colour changed by
    // a command that ran inside the flight, a drag between two passes) must
    // carry the new pixels, not the ones the repaint was to replace.
    void aStepAfterAQueuedRepaint_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("up") << 15 << QPoint(0, -5);
        QTest::newRow("down") << 15 << QPoint(0, 5);
        QTest::newRow("right") << 15 << QPoint(5, 0);
        QTest::newRow("left") << 15 << QPoint(-5, 0);
        // Rows above the board were never the board's to carry.
        QTest::newRow("down from beyond the top") << -10 << QPoint(0, 5);
    }

    void aStepAfterAQueuedRepaint()
    {
        QFETCH(int, top);
        QFETCH(QPoint, step);
        TMainForm form;
        QVERIFY(ShowForm(form, 3));
        if (!WholeScale(form))
            QSKIP("the board alone and the window round a fractional scale differently");
        TBoard &board = BoardOf(form);
        // The smallest disk lifted clear of the tower, painted.
        QVERIFY(board.DiskRect(1).top() > top + 10);
        const QPoint lifted(board.DiskRect(1).left(), top);
        board.MoveDisk(1, lifted);
        QCoreApplication::sendPostedEvents();
        QVERIFY(ShownAsDrawn(form));

        board.SetColour(TBoardPart::Disks, Qt::red);
        board.MoveDisk(1, lifted + step);
        QCoreApplication::sendPostedEvents();
        QVERIFY(ShownAsDrawn(form));
        QCOMPARE(board.DiskRect(1).topLeft(), lifted + step);
    }

    // On X with a compositing manager the frames are the screen's
    // refreshes: a frame asked for after a pause is shown at once, and no
    // two within one refresh interval of each other.
    void frameWaitOnX_data()
    {
        QTest::addColumn<qint64>("sinceLast");
        QTest::addColumn<qint64>("wait");
        const qint64 interval = 16'666'667;
        QTest::newRow("long after the last") << 5 * interval << qint64(0);
        QTest::newRow("one interval after") << interval << qint64(0);
        QTest::newRow("just after") << qint64(1'000'000) << interval - 1'000'000;
        QTest::newRow("at once after") << qint64(0) << interval;
        QTest::newRow("a clock gone back") << qint64(-5'000'000) << interval;
    }

    void frameWaitOnX()
    {
        QFETCH(qint64, sinceLast);
        QFETCH(qint64, wait);
        QCOMPARE(TFramePacer::FrameWait(sinceLast, 16'666'667), wait);
    }

    // Where the display paces its frames, a flight's steps reach it only
    // with a frame, at most one position a frame, the last always: between
    // frames the window shows what it showed; at a frame, what a full
    // repaint draws, a colour changed or the window resized in the middle
    // of the flight, or the window exposed by the compositor, included.
    void framesShowTheLatestStepOnly_data()
    {
        QTest::addColumn<int>("every");
        QTest::addColumn<QString>("change");
        QTest::newRow("a frame every step") << 1 << QString();
        QTest::newRow("a frame every 7 steps") << 7 << QString();
        QTest::newRow("one frame for a whole move") << 100000 << QString();
        QTest::newRow("colour changed mid-flight") << 7 << QStringLiteral("colour");
        QTest::newRow("resized mid-flight") << 7 << QStringLiteral("resize");
        QTest::newRow("exposed mid-flight") << 7 << QStringLiteral("expose");
    }

    void framesShowTheLatestStepOnly()
    {
        QFETCH(int, every);
        QFETCH(QString, change);
        TMainForm form;
        QVERIFY(ShowForm(form, 3));
        QCoreApplication::sendPostedEvents();
        TTestFrames frames;
        const bool whole = WholeScale(form);
        QVERIFY(!whole || ShownAsDrawn(form));
        TBoard &board = BoardOf(form);
        QImage shown = Shown(form);
        int steps = 0, framesShown = 0, requestsAtFrame = 0, moves = 0, stepsOfMove = 0;
        QStringList wrong;
        auto fail = [&](const QString &what) {
            if (wrong.size() < 3)
                wrong << QStringLiteral("step %1: %2").arg(steps).arg(what);
        };
        auto frame = [&] {
            if (frames.Requests > requestsAtFrame + 1)
                fail(QStringLiteral("%1 frames asked for at once").arg(frames.Requests - requestsAtFrame));
            requestsAtFrame = frames.Requests;
            if (!frames.Deliver())
                return;
            ++framesShown;
            if (whole && !ShownAsDrawn(form))
                fail(QStringLiteral("a frame differs from a full repaint"));
            shown = Shown(form);
        };
        QObject::connect(&form, &TMainForm::DiskStepped, &form, [&] {
            ++steps;
            QCoreApplication::sendPostedEvents();
            if (Shown(form) != shown)
                fail(QStringLiteral("shown between frames"));
            // In the middle of the last move's flight.
            const bool now = moves == 2 && ++stepsOfMove == 20;
            if (now && change == QLatin1String("colour"))
                board.SetColour(TBoardPart::Disks, Qt::red);
            if (now && change == QLatin1String("resize")) {
                // Exposed at once, as a compositor asks for a resized window.
                form.resize(form.size() + QSize(40, 30));
                QCoreApplication::processEvents();
                if (whole && !ShownAsDrawn(form))
                    fail(QStringLiteral("the resized window differs from a full repaint"));
                shown = Shown(form);
            }
            if (now && change == QLatin1String("expose")) {
                // A corner far from the disk, which the toolkit paints at once.
                QExposeEvent expose(QRegion(0, 0, 8, 8));
                QCoreApplication::sendEvent(form.windowHandle(), &expose);
                if (whole && !ShownAsDrawn(form))
                    fail(QStringLiteral("the exposed window differs from a full repaint"));
                shown = Shown(form);
            }
            if (steps % every == 0)
                frame();
        });
        auto finish = [&] {
            // The move's last position waits for a frame, never in vain.
            QCoreApplication::sendPostedEvents();
            if (Shown(form) != shown)
                fail(QStringLiteral("shown between frames"));
            if (whole && !ShownAsDrawn(form) && !frames.Asked)
                fail(QStringLiteral("the last position never asked for a frame"));
            frame();
            if (whole && !ShownAsDrawn(form))
                fail(QStringLiteral("the last position is not shown"));
            ++moves;
        };
        Drive(form).PressPeg(1);
        Drive(form).PressPeg(2); // off the tower onto the base
        finish();
        Drive(form).PressPeg(1);
        Drive(form).PressPeg(3);
        finish();
        Drive(form).PressPeg(2);
        Drive(form).PressPeg(3); // onto a disk
        finish();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
        QVERIFY(steps > 100);
        QVERIFY(framesShown >= 3);
        if (every == 1)
            QVERIFY(framesShown >= steps);
        // A resize lays the board out anew, the flying disk included.
        if (change != QLatin1String("resize"))
            QCOMPARE(form.Game().Disks()[1].Peg, 3);
        if (change == QLatin1String("colour"))
            QCOMPARE(board.Colour(TBoardPart::Disks), QColor(Qt::red));
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
