// SPDX-License-Identifier: GPL-3.0-or-later
//
// Play on the board itself with a mouse and a finger, through the window
// as a real device's events come: presses, drags, their refusals and aborts.
#include <QtTest>

#include "quietplatform.h"

#include <functional>

#include "boarddriver.h"
#include "shownform.h"
#include "stepscheduler.h"

namespace {

enum class TGesture { Click, Tap, Drag, TouchDrag };

struct TMove {
    int From, To;
};
constexpr TMove ThreeDiskSolution[] = {{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}};

// The move from `from` to `to` made with `gesture`, in one pair of clicks
// or taps, or one drag of the top disk.
void Make(const TMainForm &form, TGesture gesture, TMove move)
{
    const TBoardDriver drive = Drive(form);
    const int disk = form.Game().GetTopDiskOnSpindle(move.From);
    switch (gesture) {
    case TGesture::Click:
        drive.ClickOverPeg(move.From);
        drive.ClickOverPeg(move.To);
        break;
    case TGesture::Tap:
        drive.TapOverPeg(move.From);
        drive.TapOverPeg(move.To);
        break;
    case TGesture::Drag:
        drive.DragDisk(disk, drive.OverPeg(move.To));
        break;
    case TGesture::TouchDrag:
        drive.TouchDragDisk(disk, drive.OverPeg(move.To));
        break;
    }
}

// Where disk `disk` rests by its record.
QRect PlaceOf(const TMainForm &form, int disk) { return Drive(form).RestingPlace(disk); }

// What a player ends up with, to set presses on the board beside presses
// of the buttons.
QString Outcome(const TShownGame &game)
{
    QStringList parts;
    for (const TModalAnswerer::TBox &box : game.Answerer.Boxes)
        parts << box.Text;
    parts << QString::number(game.Form.Game().MoveCount()) << Drive(game.Form).HeardLately();
    for (int i = 1; i <= game.Form.Game().Settings.NumberOfDisks; ++i) {
        const TDiskType &disk = game.Form.Game().Disks()[i];
        parts << QStringLiteral("%1:%2/%3").arg(i).arg(disk.Peg).arg(disk.Level);
        if (Drive(game.Form).DiskRect(i) != PlaceOf(game.Form, i))
            parts << QStringLiteral("disk %1 off its place").arg(i);
    }
    parts << (Drive(game.Form).IsIdle() ? "idle" : "in play");
    return parts.join(QLatin1Char('|'));
}

} // namespace

Q_DECLARE_METATYPE(TGesture)

class TestPointer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // A manual game of 3 disks played to its end by one kind of gesture
    // only: every move heard as the buttons' moves are, the congratulation,
    // every disk at rest in its place.
    void wholeGame_data()
    {
        QTest::addColumn<TGesture>("gesture");
        QTest::newRow("clicks") << TGesture::Click;
        QTest::newRow("taps") << TGesture::Tap;
        QTest::newRow("drags") << TGesture::Drag;
        QTest::newRow("touch drags") << TGesture::TouchDrag;
    }
    void wholeGame()
    {
        QFETCH(TGesture, gesture);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        QStringList heard, expected;
        int count = 0;
        for (const TMove &move : ThreeDiskSolution) {
            const int disk = game.Form.Game().GetTopDiskOnSpindle(move.From);
            Make(game.Form, gesture, move);
            // The last move is followed by the verdict on the count.
            const QStringList lately = drive.HeardLately();
            heard << lately.value(lately.size() - (count + 1 < 7 ? 1 : 2));
            expected << QStringLiteral("Disk %1 from peg %2 to peg %3. # moves = %4.")
                            .arg(disk).arg(move.From).arg(move.To).arg(++count);
        }
        QCOMPARE(heard, expected);
        QCOMPARE(drive.Heard(), QStringLiteral("7 moves in 0:00: the fewest possible."));
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Text,
                 QStringLiteral("Congradulations!  You took 7 moves\r\nto complete the game for 3 disks."));
        QVERIFY(drive.IsIdle());
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(game.Form.Game().Disks()[i].Peg, 3);
            QCOMPARE(drive.DiskRect(i), PlaceOf(game.Form, i));
        }
        QCOMPARE(drive.Marks(), TBoardMarks());
    }

    // A larger disk dragged onto a smaller one: the buttons' refusal, then
    // the disk flies back to its place, and nothing is counted.
    void refusedDrag()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.DragDisk(1, drive.OverPeg(2));
        const QRect place = drive.DiskRect(2);
        TStepScheduler steps(game.Form);
        drive.DragDisk(2, drive.OverPeg(2) + QPoint(0, 40));
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Title, QStringLiteral("Error"));
        QCOMPARE(game.Answerer.Boxes[0].Text, QStringLiteral("The source disk is larger than the destination disk!"));
        QCOMPARE(drive.DiskRect(2), place);
        QVERIFY(steps.Steps > 0);
        QCOMPARE(game.Form.Game().Disks()[2].Peg, 1);
        QCOMPARE(game.Form.Game().MoveCount(), 1);
        QCOMPARE(drive.Counter(), QStringLiteral("# moves = 1"));
        QCOMPARE(drive.HeardLately().mid(drive.HeardLately().size() - 2),
                 (QStringList{"Disk 1 from peg 1 to peg 2. # moves = 1.", "Disk 2 back on peg 1."}));
    }

    // A box that comes up while a disk is held (a refused move by the
    // keys) does not keep the disk: let go after the box, it goes back.
    void boxDuringADrag_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::newRow("mouse") << false;
        QTest::newRow("finger") << true;
    }
    void boxDuringADrag()
    {
        QFETCH(bool, touch);
        TShownGame game;
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QRect place = drive.DiskRect(1);
        const QPoint grab = drive.OnDisk(1);
        touch ? drive.TouchAt(grab) : drive.PressAt(grab);
        touch ? drive.TouchMoveTo(grab + QPoint(0, -20)) : drive.MoveTo(grab + QPoint(0, -20));
        touch ? drive.TouchMoveTo(grab + QPoint(10, -40)) : drive.MoveTo(grab + QPoint(10, -40));
        QVERIFY(drive.DiskRect(1) != place);
        drive.Key(Qt::Key_2);
        drive.Key(Qt::Key_3);
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        const QPoint over2 = drive.OverPeg(2) + QPoint(0, 40);
        touch ? drive.TouchUpAt(over2) : drive.ReleaseAt(over2);
        QCOMPARE(drive.DiskRect(1), place);
        QVERIFY(drive.AllAtRest());
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 1);
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(drive.HeardLately().contains(QStringLiteral("Disk 1 back on peg 1.")));
    }

    // A restack while a disk goes back puts it in its place, and a new
    // window size right after keeps it there.
    void restackWhileGoingBack()
    {
        TShownGame game;
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        TStepScheduler steps(game.Form);
        steps.At(3, [&] {
            drive.Run("ReInitializeDisksMenuItem");
            game.Form.SetOuterSize(960, 520);
        });
        drive.DragDisk(1, drive.OverPeg(1) + QPoint(30, 0));
        QVERIFY(steps.Steps >= 3);
        QCOMPARE(game.Form.OuterWidth(), 960);
        QCOMPARE(drive.DiskRect(1), drive.RestingPlace(1));
        QVERIFY(drive.AllAtRest());
    }

    // A drag that ends anywhere but over another peg's column, or on Escape,
    // puts the disk back, animated, counting nothing, and says so; Escape
    // then drops the disk, not the play.
    void abortedDrag_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Escape, nothing focused") << "escape unfocused";
        QTest::newRow("on its own peg") << "own peg";
        QTest::newRow("on its own peg's button") << "below";
        QTest::newRow("outside the window") << "outside";
    }
    void abortedDrag()
    {
        QFETCH(QString, end);
        TShownGame game;
        // Active, so that Escape would stop the play if the drag let it.
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QRect place = drive.DiskRect(1);
        const QPoint grab = drive.OnDisk(1);
        const QPoint over2 = drive.OverPeg(2);
        const QMap<QString, QPoint> releases{{"escape", over2},
                                             {"escape unfocused", over2},
                                             {"own peg", drive.OverPeg(1) + QPoint(30, 0)},
                                             {"below", QPoint(drive.OverPeg(1).x(), drive.BaseTop() + 30)},
                                             {"outside", QPoint(drive.BoardSize().width() + 40, 50)}};
        drive.PressAt(grab);
        drive.MoveTo(grab + QPoint(0, -20));
        drive.MoveTo(over2);
        QCOMPARE(drive.DiskRect(1).center(), over2);
        TStepScheduler steps(game.Form);
        if (end.startsWith("escape")) {
            if (end.endsWith("unfocused"))
                QApplication::focusWidget()->clearFocus();
            drive.Key(Qt::Key_Escape);
        }
        if (end == "outside")
            for (int i = 0; i < 2; ++i)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        drive.MoveTo(releases[end]);
        drive.ReleaseAt(releases[end]);

        QCOMPARE(drive.DiskRect(1), place);
        QVERIFY(steps.Steps > 5);
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 1);
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(game.Form.Game().AwaitingSource());
        QVERIFY(drive.StopManualPlayShown());
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 1 back on peg 1."));
        // The board is as it was: the same disk moves by a drag at once.
        drive.DragDisk(1, drive.OverPeg(3));
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 3);
    }

    // A press becomes a drag once the pointer has gone the desktop's drag
    // distance, not a pixel sooner. The held disk follows the pointer, kept
    // whole on the board however far the pointer goes.
    void dragDistanceAndTheBoardsEdges()
    {
        TShownGame game;
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QRect place = drive.DiskRect(1);
        const QPoint grab = drive.OnDisk(1);
        const int distance = QApplication::startDragDistance();
        drive.PressAt(grab);
        drive.MoveTo(grab + QPoint(0, 1 - distance));
        QCOMPARE(drive.DiskRect(1), place);
        drive.MoveTo(grab + QPoint(0, -distance));
        QCOMPARE(drive.DiskRect(1), place.translated(0, -distance));

        const QSize board = drive.BoardSize();
        drive.MoveTo({-3000, -3000});
        QCOMPARE(drive.DiskRect(1).topLeft(), QPoint(0, 0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        drive.MoveTo({board.width() + 3000, board.height() + 3000});
        QCOMPARE(drive.DiskRect(1).bottomRight(), QPoint(board.width() - 1, board.height() - 1));
        drive.MoveTo(drive.OverPeg(2));
        drive.ReleaseAt(drive.OverPeg(2));
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 2);
        // Let go off the board, it goes back to its own peg.
        drive.PressAt(drive.OnDisk(1));
        drive.MoveTo(drive.OnDisk(1) + QPoint(0, -2 * distance));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        drive.ReleaseAt({board.width() + 3000, board.height() + 3000});
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 2);
        QCOMPARE(game.Form.Game().MoveCount(), 1);
        QVERIFY(drive.AllAtRest());
    }

    // A peg's column runs to the board's very edge: a click on its first
    // pixel presses it. A click let go a pixel past the board is none.
    void columnsToTheBoardsEdges()
    {
        TShownGame game;
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const int y = drive.OverPeg(1).y();
        drive.ClickAt({0, y});
        QVERIFY(!game.Form.Game().AwaitingSource());
        QCOMPARE(game.Form.Game().SourcePeg(), 1);
        const int width = drive.BoardSize().width();
        drive.PressAt({width - 1, y});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        drive.ReleaseAt({width, y});
        QCOMPARE(game.Form.Game().SourcePeg(), 1);
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        drive.ClickAt({width - 1, y});
        QCOMPARE(game.Form.Game().MoveCount(), 1);
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 3);
    }

    // A move by the keys while the pointer holds a disk takes the disk
    // from the pointer: the move lands as the keys made it, and the
    // release that follows does nothing more.
    void moveDuringADragTakesTheDisk()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QPoint grab = drive.OnDisk(1);
        drive.PressAt(grab);
        drive.MoveTo(drive.OverPeg(2));
        drive.PressPeg(1);
        drive.PressPeg(3);
        drive.MoveTo(drive.OverPeg(2) + QPoint(5, 0));
        drive.ReleaseAt(drive.OverPeg(2) + QPoint(5, 0));
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QCOMPARE(game.Form.Game().MoveCount(), 1);
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 3);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(drive.DiskRect(i), PlaceOf(game.Form, i));
    }

    // A move by the keys of another disk while the pointer holds one puts
    // the held disk back in its place at once, and the drag is over: a
    // release or Escape that follows, moved or not, does nothing more.
    void moveOfAnotherDiskDuringADrag_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("moved, then let go") << "move";
        QTest::newRow("let go at once") << "release";
        QTest::newRow("Escape at once") << "escape";
    }
    void moveOfAnotherDiskDuringADrag()
    {
        QFETCH(QString, end);
        TShownGame game;
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.DragDisk(1, drive.OverPeg(2));
        const QRect place = drive.DiskRect(2);
        drive.PressAt(drive.OnDisk(2));
        drive.MoveTo(drive.OverPeg(3));
        QVERIFY(drive.DiskRect(2) != place);
        QRect inTheMove;
        TStepScheduler steps(game.Form);
        steps.At(2, [&] { inTheMove = drive.DiskRect(2); });
        drive.Key(Qt::Key_2);
        drive.Key(Qt::Key_3);
        QCOMPARE(inTheMove, place);
        // Let go where the pointer is, so that no move comes before the
        // release: the gesture ends holding nothing.
        QPoint last = drive.OverPeg(3);
        if (end == "move") {
            last += QPoint(5, 0);
            drive.MoveTo(last);
        } else if (end == "escape") {
            drive.Key(Qt::Key_Escape);
        }
        drive.ReleaseAt(last);

        QVERIFY(game.Answerer.Boxes.isEmpty());
        QCOMPARE(game.Form.Game().MoveCount(), 2);
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 1 from peg 2 to peg 3. # moves = 2."));
        QCOMPARE(game.Form.Game().Disks()[2].Peg, 1);
        QVERIFY(game.Form.Game().AwaitingSource());
        QVERIFY(drive.StopManualPlayShown());
        QVERIFY(drive.AllAtRest());
    }

    // A move by the keys while a disk goes back to its place leaves it on
    // its way: it lands in its place once the move's disk has.
    void moveDuringAPutBack()
    {
        TShownGame game;
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.DragDisk(1, drive.OverPeg(2));
        const QRect place = drive.DiskRect(2);
        drive.PressAt(drive.OnDisk(2));
        drive.MoveTo(drive.OnDisk(2) + QPoint(0, -40));
        drive.MoveTo(drive.OverPeg(1) + QPoint(20, -10));
        QRect atTheKeys, inTheMove;
        TStepScheduler steps(game.Form);
        steps.At(3, [&] {
            atTheKeys = drive.DiskRect(2);
            drive.Key(Qt::Key_2);
            drive.Key(Qt::Key_3);
        });
        steps.At(5, [&] { inTheMove = drive.DiskRect(2); });
        drive.ReleaseAt(drive.OverPeg(1) + QPoint(20, -10));
        QVERIFY(steps.Steps > 5);
        QVERIFY(atTheKeys != place);
        QCOMPARE(inTheMove, atTheKeys);
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QCOMPARE(game.Form.Game().MoveCount(), 2);
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 3);
        QCOMPARE(game.Form.Game().Disks()[2].Peg, 1);
        QVERIFY(drive.AllAtRest());
    }

    // A restack while a disk goes back puts it in the tower at once: it
    // moves no more.
    void restackWhileADiskGoesBack()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QPoint grab = drive.OnDisk(1);
        drive.PressAt(grab);
        drive.MoveTo(grab + QPoint(0, -20));
        drive.MoveTo(grab + QPoint(40, -60));
        bool atRestAfter = false;
        TStepScheduler steps(game.Form);
        steps.At(3, [&] { drive.Run("ReInitializeDisksMenuItem"); });
        const int stepsBefore = 3;
        drive.ReleaseAt(grab + QPoint(40, -60));
        atRestAfter = drive.AllAtRest();
        QVERIFY(atRestAfter);
        QCOMPARE(steps.Steps, stepsBefore);
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(drive.IsIdle());
    }

    // A restack takes the held disk from the pointer: it stands in the
    // tower, and the rest of the drag moves nothing.
    void restackDuringADrag()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QPoint grab = drive.OnDisk(1);
        drive.PressAt(grab);
        drive.MoveTo(grab + QPoint(0, -30));
        drive.Run("ReInitializeDisksMenuItem");
        QVERIFY(drive.AllAtRest());
        drive.MoveTo(drive.OverPeg(3));
        QVERIFY(drive.AllAtRest());
        drive.ReleaseAt(drive.OverPeg(3));
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 1);
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(drive.AllAtRest());
    }

    // A pick on the board is taken back by a drag refused: its mark goes
    // with it.
    void refusedDragTakesAMarkedPickBack()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.DragDisk(1, drive.OverPeg(2));
        drive.ClickOverPeg(2);
        QCOMPARE(drive.Marks().PickedDisk, 1);
        drive.DragDisk(2, drive.OverPeg(2));
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Text, QStringLiteral("The source disk is larger than the destination disk!"));
        QVERIFY(game.Form.Game().AwaitingSource());
        QCOMPARE(drive.Marks(), TBoardMarks());
        QVERIFY(drive.AllAtRest());
    }

    // A pair typed while a dropped disk flies, one that waits for it, is
    // made once it has landed.
    void pairTypedDuringADropsFlight()
    {
        TShownGame game;
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        TStepScheduler steps(game.Form);
        steps.At(10, [&] { drive.Key(Qt::Key_3); });
        steps.At(11, [&] { drive.Key(Qt::Key_2); });
        drive.DragDisk(1, drive.OverPeg(3));
        QVERIFY(steps.Steps > 11);
        QCOMPARE(game.Form.Game().MoveCount(), 2);
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 2);
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 1 from peg 3 to peg 2. # moves = 2."));
        QVERIFY(drive.AllAtRest());
    }

    // A disk let go anywhere in another peg's column makes the move: over
    // the peg, on its number button, on its START or END label, down to
    // the board's bottom.
    void dropAnywhereInAColumn_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("over the peg") << "peg";
        QTest::newRow("on its button") << "button";
        QTest::newRow("on its END label") << "label";
        QTest::newRow("at the board's bottom") << "bottom";
    }
    void dropAnywhereInAColumn()
    {
        QFETCH(QString, where);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const TBoard &board = *game.Form.findChild<TBoard *>();
        const QMap<QString, QPoint> points{{"peg", drive.OverPeg(3)},
                                           {"button", board.Button3->geometry().center()},
                                           {"label", board.EndLabel->geometry().center()},
                                           {"bottom", {drive.OverPeg(3).x(), drive.BoardSize().height() - 1}}};
        drive.DragDisk(1, points[where]);
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 3);
        QCOMPARE(game.Form.Game().MoveCount(), 1);
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 1 from peg 1 to peg 3. # moves = 1."));
        QVERIFY(drive.AllAtRest());
    }

    // A drag is a whole move of its own: landed, it replaces a pick a
    // single press had made; let go where it started, it leaves it.
    void dragAndPendingPick_data()
    {
        QTest::addColumn<int>("dropOn");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("count");
        QTest::newRow("landed") << 2 << "" << 1;
        QTest::newRow("let go on its peg") << 1 << "There is no source disk!" << 0;
    }
    void dragAndPendingPick()
    {
        QFETCH(int, dropOn);
        QFETCH(QString, box);
        QFETCH(int, count);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.PressPeg(3); // picks the empty peg
        drive.DragDisk(1, drive.OverPeg(dropOn) + QPoint(0, 15));
        drive.PressPeg(1);
        QCOMPARE(game.Answerer.Boxes.isEmpty(), box.isEmpty());
        if (!box.isEmpty())
            QCOMPARE(game.Answerer.Boxes[0].Text, box);
        QCOMPARE(game.Form.Game().MoveCount(), count);
        QCOMPARE(game.Form.Game().Disks()[1].Peg, dropOn);
        QCOMPARE(drive.DiskRect(1), PlaceOf(game.Form, 1));
    }

    // Where a press counts: the columns split at the middles between the
    // pegs, from the board's top to the base's bottom; below it, nothing.
    void pressAreas_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("picked");
        QTest::newRow("top of peg 1's column") << "top" << 1;
        QTest::newRow("last pixel of peg 1's column") << "split-1" << 1;
        QTest::newRow("first pixel of peg 2's column") << "split" << 2;
        QTest::newRow("on a disk") << "disk" << 1;
        QTest::newRow("on the base under peg 3") << "base" << 3;
        QTest::newRow("just below the base") << "below" << 0;
        QTest::newRow("on the START label") << "label" << 0;
    }
    void pressAreas()
    {
        QFETCH(QString, where);
        QFETCH(int, picked);
        TShownGame game;
        QVERIFY(game.Show(3));
        const TBoardDriver drive = Drive(game.Form);
        const TBoardGeometry &geometry = game.Form.BoardGeometry();
        const int split = geometry.PegCentre(1) + (geometry.PegGap + geometry.PegAreaWidth) / 2;
        const int y = drive.OverPeg(1).y();
        const QMap<QString, QPoint> points{{"top", {geometry.PegCentre(1), 0}},
                                           {"split-1", {split - 1, y}},
                                           {"split", {split, y}},
                                           {"disk", drive.OnDisk(2)},
                                           {"base", {geometry.PegCentre(3), drive.BaseTop() + 9}},
                                           {"below", {geometry.PegCentre(2), drive.BaseTop() + 10}},
                                           {"label", {geometry.PegCentre(1), drive.BaseTop() + 55}}};
        drive.ClickAt(points[where]);
        QCOMPARE(game.Form.Game().AwaitingSource(), picked == 0);
        if (picked != 0)
            QCOMPARE(game.Form.Game().SourcePeg(), picked);
    }

    // A press let go off the board, beside it or above it, is no press,
    // even in its own peg's column.
    void releaseOffTheBoard_data()
    {
        QTest::addColumn<int>("peg");
        QTest::addColumn<QString>("where");
        QTest::newRow("left of peg 1") << 1 << "left";
        QTest::newRow("right of peg 3") << 3 << "right";
        QTest::newRow("above peg 2") << 2 << "above";
    }
    void releaseOffTheBoard()
    {
        QFETCH(int, peg);
        QFETCH(QString, where);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QPoint press = drive.OverPeg(peg);
        const QMap<QString, QPoint> releases{{"left", {-3, press.y()}},
                                             {"right", {drive.BoardSize().width() + 2, press.y()}},
                                             {"above", {press.x(), -3}}};
        // The board reaches the window's right edge.
        if (where == "right")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        drive.PressAt(press);
        drive.ReleaseAt(releases[where]);
        QVERIFY(game.Form.Game().AwaitingSource());
        QCOMPARE(drive.Marks(), TBoardMarks());
    }

    // A drag whose release never came (a box took the mouse): moves with
    // no button held carry nothing.
    void movesWithoutTheButton()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        TBoard &board = *game.Form.findChild<TBoard *>();
        const QPoint grab = drive.OnDisk(1);
        drive.PressAt(grab);
        drive.MoveTo(grab + QPoint(0, -30));
        const QRect held = drive.DiskRect(1);
        const QPoint hover = drive.OverPeg(2);
        QMouseEvent move(QEvent::MouseMove, hover, board.mapToGlobal(hover), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&board, &move);
        QCOMPARE(drive.DiskRect(1), held);
    }

    // Only the left button plays: a right click presses no peg, and a
    // right drag carries no disk.
    void otherButtonsDoNothing()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        QWindow *window = game.Form.windowHandle();
        TBoard &board = *game.Form.findChild<TBoard *>();
        const QRect place = drive.DiskRect(1);
        const QPoint over1 = board.mapTo(&game.Form, drive.OverPeg(1));
        QTest::mouseClick(window, Qt::RightButton, {}, over1);
        const QPoint grab = board.mapTo(&game.Form, drive.OnDisk(1));
        QTest::mousePress(window, Qt::RightButton, {}, grab);
        QTest::mouseMove(window, grab + QPoint(0, -30));
        QCOMPARE(drive.DiskRect(1), place);
        QTest::mouseRelease(window, Qt::RightButton, {}, grab + QPoint(0, -30));
        QVERIFY(game.Form.Game().AwaitingSource());
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(drive.AllAtRest());
    }

    // A release is a press only when its press was one: a press off the
    // pegs' columns let go in a column presses nothing, whatever was
    // pressed there before.
    void releaseWithoutItsPress()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        // Picked and taken back: peg 1 was the last press.
        drive.ClickOverPeg(1);
        drive.ClickOverPeg(1);
        QVERIFY(game.Form.Game().AwaitingSource());
        drive.PressAt({drive.OverPeg(1).x(), drive.BaseTop() + 10});
        drive.ReleaseAt(drive.OverPeg(1));
        QVERIFY(game.Form.Game().AwaitingSource());
        QCOMPARE(drive.Marks(), TBoardMarks());
    }

    // A drag whose release never came (a box took the mouse) ends at the
    // next press: the disk goes back, and the press is a press.
    void pressEndsADragWithoutItsRelease()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        TBoard &board = *game.Form.findChild<TBoard *>();
        const QPoint grab = drive.OnDisk(1);
        drive.PressAt(grab);
        drive.MoveTo(grab + QPoint(0, -30));
        drive.MoveTo(drive.OverPeg(3));
        const QPoint at = drive.OverPeg(1);
        QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&board, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, board.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&board, &release);
        QVERIFY(drive.HeardLately().contains(QStringLiteral("Disk 1 back on peg 1.")));
        QCOMPARE(drive.Heard(), QStringLiteral("Peg 1: disk 1 picked."));
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(drive.AllAtRest());
    }

    // A press that moves less than the drag distance is a click.
    void wobbleIsAClick()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QPoint grab = drive.OnDisk(1);
        drive.PressAt(grab);
        drive.MoveTo(grab + QPoint(1, 0));
        drive.ReleaseAt(grab + QPoint(1, 0));
        QCOMPARE(game.Form.Game().SourcePeg(), 1);
        QVERIFY(!game.Form.Game().AwaitingSource());
        QCOMPARE(drive.Heard(), QStringLiteral("Peg 1: disk 1 picked."));
        QVERIFY(drive.AllAtRest());
    }

    // Whether a press drags is settled once, at its first move past the
    // drag distance: refused while a disk flew, it stays a press after the
    // disk has landed, and a release over another peg moves nothing.
    void dragAskedOnce()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        TStepScheduler steps(game.Form);
        steps.At(10, [&] {
            drive.PressAt(drive.OnDisk(2));
            drive.MoveTo(drive.OnDisk(2) + QPoint(0, -30));
        });
        drive.PressPeg(1);
        drive.PressPeg(3);
        QVERIFY(steps.Steps > 10);
        const QRect place = PlaceOf(game.Form, 2);
        drive.MoveTo(drive.OverPeg(2) + QPoint(0, 20));
        QCOMPARE(drive.DiskRect(2), place);
        drive.ReleaseAt(drive.OverPeg(2) + QPoint(0, 20));
        QCOMPARE(game.Form.Game().MoveCount(), 1);
        QCOMPARE(game.Form.Game().Disks()[2].Peg, 1);
        QVERIFY(drive.AllAtRest());
    }

    // Once a drag is over, however it ended, Escape is the window's again:
    // with nothing picked it stops the play.
    void escapeAfterADrag_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("dropped") << "drop";
        QTest::newRow("taken back by Escape") << "escape";
        QTest::newRow("taken by a move, still pressed") << "move";
    }
    void escapeAfterADrag()
    {
        QFETCH(QString, end);
        TShownGame game;
        QVERIFY(ShowForm(game.Form, 3, 1, &game.Clock, true));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        if (end == "drop") {
            drive.DragDisk(1, drive.OverPeg(3));
        } else {
            const QPoint grab = drive.OnDisk(1);
            drive.PressAt(grab);
            drive.MoveTo(grab + QPoint(0, -30));
            drive.MoveTo(drive.OverPeg(2));
            if (end == "escape") {
                drive.Key(Qt::Key_Escape);
                drive.ReleaseAt(drive.OverPeg(2));
            } else {
                drive.Key(Qt::Key_1);
                drive.Key(Qt::Key_3);
                drive.MoveTo(drive.OverPeg(2) + QPoint(5, 0));
            }
        }
        QVERIFY(drive.StopManualPlayShown());
        drive.Key(Qt::Key_Escape);
        QVERIFY(drive.IsIdle());
        QCOMPARE(drive.Heard(), QStringLiteral("Manual play stopped."));
        if (end == "move")
            drive.ReleaseAt(drive.OverPeg(2) + QPoint(5, 0));
        QVERIFY(drive.AllAtRest());
    }

    // The disk picked by a press on the board is marked until it is put
    // or the play stops, and heard as a button's pick; a button's pick is
    // never marked.
    void pickedMark_data()
    {
        QTest::addColumn<bool>("pickOnBoard");
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("marked");
        QTest::newRow("put by the board") << true << "board 3" << 1;
        QTest::newRow("put by a button") << true << "button 3" << 1;
        QTest::newRow("pressed again, taken back") << true << "board 1" << 1;
        QTest::newRow("play stopped") << true << "stop" << 1;
        QTest::newRow("the computer finishes") << true << "finish" << 1;
        QTest::newRow("picked by a button, put by the board") << false << "board 3" << 0;
    }
    void pickedMark()
    {
        QFETCH(bool, pickOnBoard);
        QFETCH(QString, then);
        QFETCH(int, marked);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        pickOnBoard ? drive.ClickOverPeg(1) : drive.PressPeg(1);
        QCOMPARE(drive.Heard(), QStringLiteral("Peg 1: disk 1 picked."));
        QCOMPARE(drive.Marks().PickedDisk, marked);
        TStepScheduler steps(game.Form);
        int markedInFlight = -1;
        steps.At(3, [&] { markedInFlight = drive.Marks().PickedDisk; });
        if (then == "stop")
            drive.StopManualPlay();
        else if (then == "finish")
            drive.FinishFromHere();
        else if (then.startsWith("board"))
            drive.ClickOverPeg(then.back().digitValue());
        else
            drive.PressPeg(then.back().digitValue());
        QCOMPARE(drive.Marks(), TBoardMarks());
        if (steps.Steps > 0)
            QCOMPARE(markedInFlight, 0);
    }

    // Two quick presses on a peg are two presses, however the toolkit
    // reports the second: a pick, then the pick taken back, quietly, as a
    // drag let go on its own peg goes back. The peg buttons keep their
    // refusal.
    void doubleClickIsTwoPresses()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.DoubleClickAt(drive.OverPeg(1));
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QVERIFY(game.Form.Game().AwaitingSource());
        QCOMPARE(drive.Marks(), TBoardMarks());
        QCOMPARE(drive.Heard(), QStringLiteral("Peg 1: pick cancelled."));
        QVERIFY(drive.StatusLine() != drive.Heard());
        drive.PressPeg(1);
        drive.PressPeg(1);
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Text, QStringLiteral("The source and destination disks are the same!"));
    }

    // Only the top disk is dragged, and only from a press on it: a press
    // above it, on a disk below it or over an empty peg that moves on drags
    // nothing, and its release in another column is no press.
    void dragStartsOnTheTopDisk_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("above the tower") << "above";
        QTest::newRow("on the disk below the top") << "below";
        QTest::newRow("over an empty peg") << "empty";
    }
    void dragStartsOnTheTopDisk()
    {
        QFETCH(QString, where);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        const QMap<QString, QPoint> points{
            {"above", drive.OverPeg(1)}, {"below", drive.OnDisk(2)}, {"empty", drive.OverPeg(2)}};
        QList<QRect> places;
        for (int i = 1; i <= 3; ++i)
            places << drive.DiskRect(i);
        const QPoint press = points[where];
        drive.PressAt(press);
        drive.MoveTo(press + QPoint(0, -30));
        drive.MoveTo(drive.OverPeg(3));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(drive.DiskRect(i), places[i - 1]);
        drive.ReleaseAt(drive.OverPeg(3));
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(game.Form.Game().AwaitingSource());
        QVERIFY(drive.AllAtRest());
    }

    // While the computer plays or finishes the game no disk can be dragged,
    // even between its moves, when nothing is in the air.
    void noDragWhileTheComputerPlays_data()
    {
        QTest::addColumn<QString>("play");
        QTest::newRow("automatic play") << "automatic";
        QTest::newRow("a finish") << "finish";
    }
    void noDragWhileTheComputerPlays()
    {
        QFETCH(QString, play);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        bool tried = false;
        QRect place, whileMoved;
        // Put off from event to event until the first disk has landed.
        std::function<void()> betweenMoves = [&] {
            if (game.Form.Game().AnyInTheAir())
                return void(QMetaObject::invokeMethod(&game.Form, betweenMoves, Qt::QueuedConnection));
            tried = true;
            place = drive.DiskRect(2);
            drive.PressAt(drive.OnDisk(2));
            drive.MoveTo(drive.OnDisk(2) + QPoint(0, -30));
            drive.MoveTo(drive.OverPeg(2));
            whileMoved = drive.DiskRect(2);
            drive.ReleaseAt(drive.OverPeg(2));
        };
        TStepScheduler steps(game.Form);
        steps.At(10, betweenMoves);
        if (play == "automatic") {
            drive.StartAutomaticPlay();
        } else {
            drive.StartManualPlay();
            drive.FinishFromHere();
        }
        QVERIFY(tried);
        QCOMPARE(whileMoved, place);
        QCOMPARE(game.Form.Game().MoveCount(), 7);
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QVERIFY(game.Form.Game().AllDisksOnEndPeg());
        QVERIFY(drive.AllAtRest());
    }

    // While a disk flies, or goes back to its place, no disk can be
    // dragged: a press on a disk at rest that moves on leaves it where it
    // rests, and the release over another peg makes no move.
    void noDragWhileADiskFlies_data()
    {
        QTest::addColumn<QString>("flight");
        QTest::newRow("a move") << "move";
        QTest::newRow("a disk going back") << "put back";
    }
    void noDragWhileADiskFlies()
    {
        QFETCH(QString, flight);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        // The disk pressed: disk 2 while disk 1 flies to peg 3; disk 1,
        // moved to peg 3 first, while disk 2 goes back.
        const int pressed = flight == "move" ? 2 : 1;
        if (flight == "put back")
            drive.DragDisk(1, drive.OverPeg(3));
        const QRect place = drive.DiskRect(pressed);
        QRect whileMoved;
        TStepScheduler steps(game.Form);
        steps.At(4, [&] {
            const QPoint grab = drive.OnDisk(pressed);
            drive.PressAt(grab);
            drive.MoveTo(grab + QPoint(0, -30));
            drive.MoveTo(drive.OverPeg(2));
            whileMoved = drive.DiskRect(pressed);
            drive.ReleaseAt(drive.OverPeg(2));
        });
        if (flight == "move") {
            drive.PressPeg(1);
            drive.PressPeg(3);
        } else {
            drive.DragDisk(2, drive.OverPeg(1) + QPoint(20, -40));
        }
        QVERIFY(steps.Steps > 4);
        QCOMPARE(whileMoved, place);
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QCOMPARE(game.Form.Game().MoveCount(), 1);
        QCOMPARE(game.Form.Game().Disks()[2].Peg, 1);
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 3);
        QVERIFY(game.Form.Game().AwaitingSource());
        QVERIFY(drive.AllAtRest());
    }

    // A press on the board does what its peg's button does, in every state:
    // outside a play, while the computer plays, while a disk is in the air.
    // The same presses, once by the buttons and once on the board, leave
    // the same boxes, count, speech and disks. While a disk flies no disk
    // can be dragged: a press on the top disk that moves on is a press.
    void pressActsAsItsButton_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("held");
        QTest::newRow("outside a play") << "idle" << false;
        QTest::newRow("automatic play") << "automatic" << false;
        QTest::newRow("a disk in the air") << "flight" << false;
        QTest::newRow("automatic play, top disk pressed and moved") << "automatic" << true;
        QTest::newRow("a disk in the air, top disk pressed and moved") << "flight" << true;
        QTest::newRow("the computer finishing, top disk pressed and moved") << "finish" << true;
    }
    void pressActsAsItsButton()
    {
        QFETCH(QString, state);
        QFETCH(bool, held);
        QStringList outcomes;
        for (bool onBoard : {false, true}) {
            TShownGame game;
            QVERIFY(game.Show(3, 1));
            const TBoardDriver drive = Drive(game.Form);
            TStepScheduler steps(game.Form);
            // `inFlight`: the press comes while a disk is in the air.
            auto press = [&](int peg, bool inFlight = true) {
                if (!onBoard)
                    return drive.PressPeg(peg);
                if (!held || !inFlight)
                    return drive.ClickOverPeg(peg);
                // On the top disk where it flies, if it is in the peg's column.
                const int top = game.Form.Game().GetTopDiskOnSpindle(peg);
                const bool onDisk = top && game.Form.BoardGeometry().PegAt(drive.OnDisk(top).x()) == peg;
                const QPoint at = onDisk ? drive.OnDisk(top) : drive.OverPeg(peg);
                drive.PressAt(at);
                drive.MoveTo(at + QPoint(0, 15));
                drive.ReleaseAt(at + QPoint(0, 15));
            };
            if (state == "idle") {
                for (int peg : {1, 3, 2, 1, 1, 2})
                    press(peg, false);
            } else if (state == "automatic") {
                steps.At(20, [&] { press(1); });
                steps.At(45, [&] { press(2); });
                steps.At(200, [&] { press(3); });
                drive.StartAutomaticPlay();
                QVERIFY(steps.Steps > 200);
            } else if (state == "finish") {
                drive.StartManualPlay();
                press(1, false);
                press(3, false);
                TStepScheduler finishing(game.Form);
                finishing.At(10, [&] { press(1); });
                finishing.At(60, [&] { press(2); });
                finishing.At(61, [&] { press(3); });
                drive.FinishFromHere();
                QVERIFY(finishing.Steps > 61);
            } else {
                drive.StartManualPlay();
                steps.At(10, [&] { press(2); });
                steps.At(30, [&] { press(3); });
                steps.At(31, [&] { press(2); });
                press(1, false);
                press(3, false);
                QVERIFY(steps.Steps > 31);
            }
            outcomes << Outcome(game);
        }
        QCOMPARE(outcomes[1], outcomes[0]);
    }
};

QTEST_MAIN(TestPointer)
#include "tst_pointer.moc"
