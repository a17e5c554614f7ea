// SPDX-License-Identifier: GPL-3.0-or-later
//
// The board drawn at the device pixel ratio of the run (CTest runs this at
// 1, 1.5 and 2 through QT_SCALE_FACTOR): every disk's outline is its edge, so
// no pixel of disk fill ever touches the background, and the base under the
// largest disk is solid.
#include <QtTest>

#include "quietplatform.h"

#include "boarddriver.h"
#include "formparts.h"
#include "shownform.h"
#include "window/mainform.h"
#include "window/shape.h"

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
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
