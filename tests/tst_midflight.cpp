// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a player does while a disk is in the air, and while the window
// changes size: presses, pairs, the next best move, the finish, Escape, a
// new width. Every action lands at a chosen step of a flight, on the
// virtual clock, through the window as a player's would.
#include <QtTest>

#include "quietplatform.h"

#include "boardchecks.h"
#include "boarddriver.h"
#include "puzzle/play.h"
#include "shownform.h"
#include "stepscheduler.h"

namespace {

// An action of a player: "k3" the key 3, "c3" a click above peg 3, "H" and
// "F" their keys, "E" Escape.
void Act(const TBoardDriver &drive, const QString &action)
{
    const QChar kind = action.front();
    if (kind == u'k')
        drive.Key(Qt::Key(Qt::Key_0 + action.back().digitValue()));
    else if (kind == u'c')
        drive.ClickOverPeg(action.back().digitValue());
    else if (kind == u'H')
        drive.Key(Qt::Key_H);
    else if (kind == u'F')
        drive.Key(Qt::Key_F);
    else if (kind == u'E')
        drive.Key(Qt::Key_Escape);
}

// "1:3 2:1 3:1": the peg of every disk in play.
QString Pegs(const TPuzzle &puzzle)
{
    QStringList pegs;
    for (int i = 1; i <= puzzle.Settings.NumberOfDisks; ++i)
        pegs << QStringLiteral("%1:%2").arg(i).arg(puzzle.Disks()[i].Peg);
    return pegs.join(u' ');
}

// A 3-disk game in manual play at delay 10, the window active for keys.
struct TGameAtDelay10 : TShownGame {
    bool Start()
    {
        if (!ShowActive(3))
            return false;
        Form.Game().Settings.TimeDelay = 10;
        Drive(Form).StartManualPlay();
        return true;
    }
};

// What is heard of the player's moves, in the order heard.
QStringList MovesHeard(const QStringList &heard)
{
    QStringList moves;
    for (const QString &line : heard)
        if (line.startsWith(QStringLiteral("Disk ")) && line.contains(QStringLiteral("# moves")))
            moves << line;
    return moves;
}

// Everything heard from now on, as the announcer hands it on.
struct TListener {
    explicit TListener(TMainForm &form) : Kept(Drive(form).HeardLately())
    {
        QObject::connect(&form, &TMainForm::DiskStepped, &form, [this, &form] { Take(form); });
    }
    void Take(const TMainForm &form)
    {
        const QStringList lately = Drive(form).HeardLately();
        // The announcer keeps the last few: add what is new since last time.
        int overlap = int(std::min(lately.size(), Kept.size()));
        while (overlap > 0 && Kept.mid(Kept.size() - overlap) != lately.mid(0, overlap))
            --overlap;
        Heard << lately.mid(overlap);
        Kept = lately;
    }
    QStringList Kept;
    QStringList Heard;
};

// A player typing keys at a steady pace, a key every `every` steps of the
// disks in the air; while nothing flies, the next key comes at once.
class TTypist : public QObject {
public:
    TTypist(TMainForm &form, QList<int> keys, int every) : Drive(form), Keys(std::move(keys)), Every(every)
    {
        connect(&form, &TMainForm::DiskStepped, this, [this] {
            if (++Steps % Every == 0 && !Keys.isEmpty())
                QMetaObject::invokeMethod(this, [this] { TypeNext(); }, Qt::QueuedConnection);
        });
    }
    void TypeAll()
    {
        while (!Keys.isEmpty())
            TypeNext();
    }

private:
    void TypeNext()
    {
        if (!Keys.isEmpty())
            Drive.Key(Qt::Key(Qt::Key_0 + Keys.takeFirst()));
    }

    TBoardDriver Drive;
    QList<int> Keys;
    int Every;
    int Steps = 0;
};

} // namespace

class TestMidFlight : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // Keys 1 and 3 send disk 1 on its way to peg 3 (7 steps up, 81 across,
    // 15 down); the presses that follow come at chosen steps of its flight.
    // The second press of a pair ends the pair: a press in the air begins
    // the next one, from the position once the disk has landed. A pair
    // whose disk is in the air, or bound for the peg a disk in the air is
    // bound for, is made once that disk has landed; any other starts its
    // own flight at once.
    void pressesDuringAFlight_data()
    {
        QTest::addColumn<QStringList>("actions"); // "step action"
        QTest::addColumn<QString>("pegs");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("picked"); // the pending pick's peg, or nought
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("moves");
        QTest::newRow("its peg pressed again in the lift") << QStringList{"3 k3"} << "1:3 2:1 3:1" << 1 << 3
                                                            << QStringList{} << QStringList{"1 1 3 1"};
        QTest::newRow("a click on its peg, as a double click")
            << QStringList{"1 c3"} << "1:3 2:1 3:1" << 1 << 3 << QStringList{} << QStringList{"1 1 3 1"};
        QTest::newRow("its source pressed again in the drop")
            << QStringList{"95 k1"} << "1:3 2:1 3:1" << 1 << 1 << QStringList{} << QStringList{"1 1 3 1"};
        QTest::newRow("a pair for the disk in the air") << QStringList{"20 k3", "40 k2"} << "1:2 2:1 3:1" << 2 << 0
                                                        << QStringList{} << QStringList{"1 1 3 1", "1 3 2 2"};
        QTest::newRow("a pair of another disk, in flight at once")
            << QStringList{"3 k1", "5 k2"} << "1:3 2:2 3:1" << 2 << 0 << QStringList{}
            << QStringList{"2 1 2 1", "1 1 3 2"};
        QTest::newRow("a refused pair, refused once the disk has landed")
            << QStringList{"20 k2", "30 k3"} << "1:3 2:1 3:1" << 1 << 0 << QStringList{"There is no source disk!"}
            << QStringList{"1 1 3 1"};
        // Peg 2 will hold disk 1 once the waiting pair is made: that is the
        // disk the next pick names, and the one it moves.
        QTest::newRow("a pick behind a waiting pair")
            << QStringList{"20 k3", "40 k2", "50 k2", "60 k1"} << "1:1 2:1 3:1" << 3 << 0 << QStringList{}
            << QStringList{"1 1 3 1", "1 3 2 2", "1 2 1 3"};
        QTest::newRow("a larger disk onto the peg the disk is bound for")
            << QStringList{"20 k1", "21 k3"} << "1:3 2:1 3:1" << 1 << 0
            << QStringList{"The source disk is larger than the destination disk!"} << QStringList{"1 1 3 1"};
    }
    void pressesDuringAFlight()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, pegs);
        QFETCH(int, count);
        QFETCH(int, picked);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, moves);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        TStepScheduler steps(game.Form);
        for (const QString &action : actions)
            steps.At(action.section(u' ', 0, 0).toInt(), [&, action] { Act(drive, action.section(u' ', 1)); });
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_3);
        listener.Take(game.Form);

        QCOMPARE(Pegs(game.Form.Game()), pegs);
        QCOMPARE(game.Form.Game().MoveCount(), count);
        QCOMPARE(drive.Counter(), QStringLiteral("# moves = %1").arg(count));
        QCOMPARE(game.Form.Game().AwaitingSource(), picked == 0);
        if (picked)
            QCOMPARE(game.Form.Game().SourcePeg(), picked);
        QStringList shown;
        for (const TModalAnswerer::TBox &box : game.Answerer.Boxes)
            shown << box.Text;
        QCOMPARE(shown, boxes);
        QStringList expected;
        for (const QString &move : moves) {
            const QStringList n = move.split(u' ');
            expected << QStringLiteral("Disk %1 from peg %2 to peg %3. # moves = %4.")
                            .arg(n[0], n[1], n[2], n[3]);
        }
        QCOMPARE(MovesHeard(listener.Heard), expected);
        // Every pick names the disk its pair then moved, or still picks; with
        // nothing refused, none named an empty peg.
        for (const QString &line : listener.Heard)
            QVERIFY2(!boxes.isEmpty() || !line.endsWith(QStringLiteral(" is empty.")), qPrintable(line));
        for (const QString &line : listener.Heard)
            if (boxes.isEmpty() && line.startsWith(QStringLiteral("Peg ")) && line.endsWith(QStringLiteral(" picked."))) {
                const QString disk = line.section(u' ', 3, 3);
                const QString peg = line.section(u' ', 1, 1).chopped(1);
                QVERIFY2(expected.join(u'|').contains(QStringLiteral("Disk %1 from peg %2 ").arg(disk, peg))
                             || picked == peg.toInt(),
                         qPrintable(line));
            }
        QVERIFY(drive.AllAtRest());
        QVERIFY(StacksAreSound(game.Form.Game()));
        QVERIFY(!game.Form.Game().AnyInTheAir());
        QVERIFY(drive.StopManualPlayShown());
    }

    // A drop and a take-back that meet: the pointer lets go of disk 2 over
    // peg 2, and U and a new press come within a few milliseconds, while
    // the drop's move is on its way. The drop is a move of the disk that
    // was dropped, counted; U waits for it to land and takes that move
    // back. No other disk moves.
    void dropAndTakeBackTogether_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("delay");
        for (int disks : {3, 9})
            for (int delay : {0, 10, 100})
                QTest::addRow("%d disks, delay %d", disks, delay) << disks << delay;
    }
    void dropAndTakeBackTogether()
    {
        QFETCH(int, disks);
        QFETCH(int, delay);
        TShownGame game;
        QVERIFY(game.ShowActive(disks));
        game.Form.Game().Settings.TimeDelay = delay;
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_3);
        TListener listener(game.Form);
        const QPoint grab = drive.OnDisk(2);
        drive.PressAt(grab);
        for (int i = 1; i <= 3; ++i)
            drive.MoveTo(grab + QPoint(60, -20) * i);
        QMetaObject::invokeMethod(
            &game.Form,
            [&] {
                drive.Key(Qt::Key_U);
                drive.PressAt(drive.OverPeg(2));
            },
            Qt::QueuedConnection);
        drive.ReleaseAt(grab + QPoint(60, -20) * 3);
        listener.Take(game.Form);

        QCOMPARE(MovesHeard(listener.Heard), (QStringList{"Disk 2 from peg 1 to peg 2. # moves = 2.",
                                                          "Disk 2 taken back from peg 2 to peg 1. # moves = 1."}));
        QCOMPARE(game.Form.Game().MoveCount(), 1);
        QCOMPARE(game.Form.Game().Disks()[1].Peg, 3);
        QCOMPARE(game.Form.Game().Disks()[2].Peg, 1);
        QVERIFY(drive.AllAtRest());
        QVERIFY(StacksAreSound(game.Form.Game()));
        QVERIFY(game.Answerer.Boxes.isEmpty());
    }

    // A stop during the computer's game, and at once a new manual game: the
    // stopped game's report comes first, with its own count, before the new
    // game is on the board; nothing comes after it.
    void stopThenANewGameAtOnce_data()
    {
        QTest::addColumn<int>("delay");
        for (int delay : {0, 10, 60, 100})
            QTest::addRow("delay %d", delay) << delay;
    }
    void stopThenANewGameAtOnce()
    {
        QFETCH(int, delay);
        TShownGame game;
        QVERIFY(game.ShowActive(3));
        game.Form.Game().Settings.TimeDelay = delay;
        const TBoardDriver drive = Drive(game.Form);
        bool asked = false;
        QObject::connect(&game.Form, &TMainForm::DiskStepped, &game.Form, [&] {
            // The first move has landed, the second flies.
            if (asked || game.Form.Game().MoveCount() != 1)
                return;
            asked = true;
            QMetaObject::invokeMethod(
                &game.Form,
                [&] {
                    drive.Key(Qt::Key_Escape);
                    drive.StartManualPlay();
                },
                Qt::QueuedConnection);
        });
        bool newGameShown = true;
        game.Answerer.WhileShown = [&](QMessageBox *) { newGameShown = drive.StopManualPlayShown(); };
        drive.StartAutomaticPlay();
        QVERIFY(asked);
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Text,
                 QStringLiteral("The computer completed 1 moves\r\nbefore it was manually stopped!"));
        QVERIFY(!newGameShown);
        QVERIFY(drive.StopManualPlayShown());
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QCOMPARE(drive.Counter(), QStringLiteral("# moves = 0"));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:1 2:1 3:1"));
        QVERIFY(drive.AllAtRest());
    }

    // Keys 1 2 U 1 2 U, one every 20 steps (0.2 s at delay 10): each U
    // waits for the disk in the air, and the pick made while the first
    // waits names the disk the take-back brings back, the one its pair
    // then moves.
    void pickWhileATakeBackWaits()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        TStepScheduler steps(game.Form);
        steps.At(20, [&] { drive.Key(Qt::Key_U); });
        steps.At(40, [&] { drive.Key(Qt::Key_1); });
        steps.At(60, [&] { drive.Key(Qt::Key_2); });
        steps.At(80, [&] { drive.Key(Qt::Key_U); });
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_2);
        listener.Take(game.Form);

        QStringList picks;
        for (const QString &line : listener.Heard)
            if (line.endsWith(QStringLiteral(" picked.")))
                picks << line;
        QCOMPARE(picks, (QStringList{"Peg 1: disk 1 picked.", "Peg 1: disk 1 picked."}));
        QCOMPARE(MovesHeard(listener.Heard), (QStringList{"Disk 1 from peg 1 to peg 2. # moves = 1.",
                                                          "Disk 1 taken back from peg 2 to peg 1. # moves = 0.",
                                                          "Disk 1 from peg 1 to peg 2. # moves = 1.",
                                                          "Disk 1 taken back from peg 2 to peg 1. # moves = 0."}));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:1 2:1 3:1"));
        QVERIFY(drive.AllAtRest());
        QVERIFY(game.Answerer.Boxes.isEmpty());
    }

    // A take-back asked while a long flight goes on (9 disks at delay 100,
    // the scrambled tower 4196, keys 3 2 and U 0.15 s later) waits for the
    // disk and does not hold it up: the disk lands, the move counts, and
    // the take-back then carries it back. The flight itself takes more
    // than 3 seconds at that delay, so a disk still in the air 3 seconds
    // after the keys is on its way, not stalled.
    void takeBackWaitsForALongFlight_data()
    {
        QTest::addColumn<int>("delay");
        for (int delay : {0, 10, 100})
            QTest::addRow("delay %d", delay) << delay;
    }
    void takeBackWaitsForALongFlight()
    {
        QFETCH(int, delay);
        TShownGame game;
        QVERIFY(game.ShowActive(9));
        const TBoardDriver drive = Drive(game.Form);
        game.Answerer.ThenType(QStringLiteral("4196"));
        drive.Run("ScrambleNumberMenuItem");
        // The number's box took the window's activation with it.
        game.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.Form));
        game.Form.Game().Settings.TimeDelay = delay;
        const QString before = Pegs(game.Form.Game());
        const int disk = game.Form.Game().GetTopDiskOnSpindle(3);
        QVERIFY(game.Form.Game().CheckLegalMove(3, 2));
        TListener listener(game.Form);
        TStepScheduler steps(game.Form);
        int landedAt = 0;
        QObject::connect(&game.Form, &TMainForm::DiskStepped, &game.Form, [&] {
            if (landedAt == 0 && game.Form.Game().MoveCount() == 1)
                landedAt = steps.Steps;
        });
        // 0.15 s: the second step's wait at delay 100.
        steps.At(2, [&] { drive.Key(Qt::Key_U); });
        drive.Key(Qt::Key_3);
        drive.Key(Qt::Key_2);
        listener.Take(game.Form);

        const QString moved = QStringLiteral("Disk %1 from peg 3 to peg 2. # moves = 1.").arg(disk);
        QCOMPARE(MovesHeard(listener.Heard),
                 (QStringList{moved, QStringLiteral("Disk %1 taken back from peg 2 to peg 3. # moves = 0.").arg(disk)}));
        // The first step after the landing is the take-back's.
        QVERIFY(landedAt > 30);
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QCOMPARE(Pegs(game.Form.Game()), before);
        QVERIFY(!game.Form.Game().AnyInTheAir());
        QVERIFY(drive.AllAtRest());
        QVERIFY(game.Answerer.Boxes.isEmpty());
    }

    // A pick behind a waiting pair that will be refused is named from the
    // position the refusal leaves: the refused pair moves nothing.
    void pickBehindARefusedPair()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        TStepScheduler steps(game.Form);
        // Disk 2 onto peg 3, where disk 1 is bound: it waits, then is refused.
        steps.At(20, [&] { drive.Key(Qt::Key_1); });
        steps.At(21, [&] { drive.Key(Qt::Key_3); });
        steps.At(30, [&] { drive.Key(Qt::Key_1); });
        steps.At(31, [&] { drive.Key(Qt::Key_2); });
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_3);
        listener.Take(game.Form);

        QStringList picks;
        for (const QString &line : listener.Heard)
            if (line.endsWith(QStringLiteral(" picked.")))
                picks << line;
        QCOMPARE(picks, (QStringList{"Peg 1: disk 1 picked.", "Peg 1: disk 2 picked.", "Peg 1: disk 2 picked."}));
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Text, QStringLiteral("The source disk is larger than the destination disk!"));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:3 2:2 3:1"));
        QCOMPARE(game.Form.Game().MoveCount(), 2);
        QVERIFY(drive.AllAtRest());
    }

    // A pair typed while the computer's last move flies, one that waits for
    // that disk, is made once it has landed and the game is reported: the
    // disk moves on, outside a play.
    void pairTypedDuringTheComputersLastMove()
    {
        TGameAtDelay10 game;
        QVERIFY(game.ShowActive(3));
        const TBoardDriver drive = Drive(game.Form);
        bool typed = false;
        QObject::connect(&game.Form, &TMainForm::DiskStepped, &game.Form, [&] {
            if (typed || game.Form.Game().MoveCount() != 6)
                return;
            typed = true;
            QMetaObject::invokeMethod(
                &game.Form,
                [&] {
                    drive.Key(Qt::Key_3);
                    drive.Key(Qt::Key_2);
                },
                Qt::QueuedConnection);
        });
        drive.StartAutomaticPlay();
        QVERIFY(typed);
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Text,
                 QStringLiteral("The computer used 7 moves\r\nto complete the game with 3 disks!"));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:2 2:3 3:3"));
        QCOMPARE(game.Form.Game().MoveCount(), 8);
        QVERIFY(drive.IsIdle());
        QVERIFY(drive.AllAtRest());
    }

    // Between the computer's moves, with nothing in the air, what the
    // player did meanwhile comes first: a stop stops it before its next
    // move, and a pair that waited for its disk is made before that move.
    void betweenTheComputersMoves_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("a stop") << "stop";
        QTest::newRow("a pair for the disk that flew") << "pair";
    }
    void betweenTheComputersMoves()
    {
        QFETCH(QString, action);
        TGameAtDelay10 game;
        QVERIFY(game.ShowActive(3));
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        bool done = false;
        // Put off from event to event until the first disk has landed.
        std::function<void()> betweenMoves = [&] {
            if (game.Form.Game().AnyInTheAir())
                return void(QMetaObject::invokeMethod(&game.Form, betweenMoves, Qt::QueuedConnection));
            done = true;
            drive.StopAutomaticPlay();
        };
        TStepScheduler steps(game.Form);
        if (action == "stop") {
            steps.At(10, betweenMoves);
        } else {
            // Disk 1 on its way to peg 3, then on to peg 2.
            steps.At(10, [&] { drive.Key(Qt::Key_3); });
            steps.At(11, [&] {
                drive.Key(Qt::Key_2);
                done = true;
            });
        }
        drive.StartAutomaticPlay();
        listener.Take(game.Form);
        QVERIFY(done);
        if (action == "stop") {
            QCOMPARE(game.Form.Game().MoveCount(), 1);
            QCOMPARE(game.Answerer.Boxes.size(), 1);
            QCOMPARE(game.Answerer.Boxes[0].Text,
                     QStringLiteral("The computer completed 1 moves\r\nbefore it was manually stopped!"));
        } else {
            QVERIFY(listener.Heard.contains(QStringLiteral("Disk 1 from peg 3 to peg 2. # moves = 2.")));
        }
    }

    // A restack at either edge of a step (its wait, or the events a step
    // takes in before it moves the disk) ends the flight there: the disk
    // stands in the tower, the move counts nothing. So too in the last
    // step's wait, with the disk all but landed.
    void restackAtAStepsEdges_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("in the wait of a step") << "wait";
        QTest::newRow("before a step") << "before";
        QTest::newRow("in the last step's wait") << "last";
    }
    void restackAtAStepsEdges()
    {
        QFETCH(QString, when);
        int flight = 0;
        {
            TGameAtDelay10 measure;
            QVERIFY(measure.Start());
            TStepScheduler steps(measure.Form);
            Drive(measure.Form).Key(Qt::Key_1);
            Drive(measure.Form).Key(Qt::Key_3);
            flight = steps.Steps;
        }
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        auto restack = [&] { drive.Run("ReInitializeDisksMenuItem"); };
        TStepScheduler steps(game.Form);
        if (when == "wait")
            steps.At(20, restack);
        else if (when == "last")
            steps.At(flight, restack);
        else
            // Posted from the wait of step 20: taken in before step 21 moves.
            steps.At(20, [&] { QMetaObject::invokeMethod(&game.Form, restack, Qt::QueuedConnection); });
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_3);
        QVERIFY(steps.Steps >= 20);
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:1 2:1 3:1"));
        QVERIFY(drive.IsIdle());
        QVERIFY(drive.AllAtRest());
    }

    // A restack taken in before a step of a disk going back to its place,
    // once the play has stopped (so that no control comes or goes), ends
    // that flight where the restack put the disk: in the tower.
    void restackBeforeAStepOfADiskGoingBack()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        drive.PressAt(drive.OnDisk(1));
        drive.MoveTo(drive.OnDisk(1) + QPoint(0, -40));
        const QPoint letGo = drive.OverPeg(1) + QPoint(40, 0);
        drive.MoveTo(letGo);
        TStepScheduler steps(game.Form);
        steps.At(2, [&] { drive.StopManualPlay(); });
        // Posted from the wait of step 4: taken in before step 5 moves.
        steps.At(4, [&] {
            QMetaObject::invokeMethod(
                &game.Form, [&] { drive.StartManualPlay(); }, Qt::QueuedConnection);
        });
        drive.ReleaseAt(letGo);
        QVERIFY(steps.Steps >= 4);
        QVERIFY(drive.StopManualPlayShown());
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:1 2:1 3:1"));
        QVERIFY(drive.AllAtRest());
    }

    // A restack during the computer's finish ends the finish at once: a
    // press that comes with it is the player's, no longer turned away.
    void restackEndsTheFinishAtOnce()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TStepScheduler steps(game.Form);
        steps.At(20, [&] {
            drive.Run("ReInitializeDisksMenuItem");
            drive.Key(Qt::Key_1);
        });
        drive.Key(Qt::Key_F);
        QVERIFY(steps.Steps >= 20);
        QCOMPARE(drive.Heard(), QStringLiteral("Peg 1: disk 1 picked."));
        QVERIFY(!game.Form.Game().AwaitingSource());
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(drive.IsIdle());
        QVERIFY(drive.AllAtRest());
    }

    // A restack drops what waited for the disk in the air: the pair is not
    // made on the new tower.
    void restackDropsWhatWaits()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TStepScheduler steps(game.Form);
        steps.At(10, [&] { drive.Key(Qt::Key_3); });
        steps.At(11, [&] { drive.Key(Qt::Key_2); });
        steps.At(20, [&] { drive.Run("ReInitializeDisksMenuItem"); });
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_3);
        QVERIFY(steps.Steps >= 20);
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:1 2:1 3:1"));
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QVERIFY(drive.IsIdle());
        QVERIFY(drive.AllAtRest());
    }

    // What a stop says: a stopped manual play is heard, a stopped finish
    // hands the game back, a stopped automatic play reports in a box.
    void whatAStopSays_data()
    {
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("box");
        QTest::newRow("manual play") << "manual" << "Manual play stopped." << "";
        QTest::newRow("a finish") << "finish" << "Finish stopped: your move." << "";
        QTest::newRow("automatic play") << "automatic" << ""
                                        << "The computer completed 1 moves\r\nbefore it was manually stopped!";
    }
    void whatAStopSays()
    {
        QFETCH(QString, play);
        QFETCH(QString, heard);
        QFETCH(QString, box);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        TStepScheduler steps(game.Form);
        steps.At(10, [&] { drive.Key(Qt::Key_Escape); });
        if (play == "manual")
            drive.Key(Qt::Key_Escape);
        else if (play == "finish")
            drive.Key(Qt::Key_F);
        else
            drive.StartAutomaticPlay();
        listener.Take(game.Form);

        QCOMPARE(listener.Heard.contains(QStringLiteral("Manual play stopped.")), play == "manual");
        if (!heard.isEmpty())
            QCOMPARE(drive.Heard(), heard);
        QStringList boxes;
        for (const TModalAnswerer::TBox &shown : game.Answerer.Boxes)
            boxes << shown.Text;
        QCOMPARE(boxes, box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(drive.StopManualPlayShown(), play == "finish");
        QVERIFY(drive.AllAtRest());
    }

    // The seven moves typed at a steady pace, a key every 15 steps (0.15 s
    // at delay 10), each coming while an earlier disk is still in the air:
    // seven moves, each heard once, and the fewest possible.
    void solutionTypedAtASteadyPace_data()
    {
        QTest::addColumn<int>("every");
        QTest::newRow("a key every 15 steps") << 15;
        QTest::newRow("a key every 7 steps") << 7;
        QTest::newRow("a key every 40 steps") << 40;
        QTest::newRow("a key every step") << 1;
    }
    void solutionTypedAtASteadyPace()
    {
        QFETCH(int, every);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        TTypist typist(game.Form, {1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3}, every);
        typist.TypeAll();
        listener.Take(game.Form);
        QStringList boxes;
        for (const TModalAnswerer::TBox &box : game.Answerer.Boxes)
            boxes << box.Text;
        QVERIFY2(game.Form.Game().MoveCount() == 7, qPrintable(boxes.join(u'|') + u'|' + listener.Heard.join(u'|')));

        QCOMPARE(game.Form.Game().MoveCount(), 7);
        QCOMPARE(MovesHeard(listener.Heard).size(), 7);
        for (int i = 0; i < 7; ++i)
            QVERIFY(MovesHeard(listener.Heard)[i].endsWith(QStringLiteral("# moves = %1.").arg(i + 1)));
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Text,
                 QStringLiteral("Congradulations!  You took 7 moves\r\nto complete the game for 3 disks."));
        QCOMPARE(drive.Verdict(), QStringLiteral("7 moves in 0:05: the fewest possible."));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:3 2:3 3:3"));
        QVERIFY(drive.AllAtRest());
    }

    // H and F while the player's own move flies act on the position once
    // the disk has landed, and the player's move counts and is heard. Two
    // of them wait in turn: the first runs once the disk has landed, the
    // second after it, in the order they were asked for.
    void nextMoveAndFinishDuringAFlight_data()
    {
        QTest::addColumn<QString>("command"); // its keys, one a step
        QTest::addColumn<int>("atStep");
        QTest::newRow("H in the lift") << "H" << 3;
        QTest::newRow("H in the slide") << "H" << 30;
        QTest::newRow("F in the lift") << "F" << 3;
        QTest::newRow("F in the drop") << "F" << 45;
        QTest::newRow("H twice") << "HH" << 30;
        QTest::newRow("H, then F") << "HF" << 30;
        QTest::newRow("F, then H") << "FH" << 30;
    }
    void nextMoveAndFinishDuringAFlight()
    {
        QFETCH(QString, command);
        QFETCH(int, atStep);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        TStepScheduler steps(game.Form);
        for (int i = 0; i < command.size(); ++i)
            steps.At(atStep + i, [&drive, key = command.mid(i, 1)] { Act(drive, key); });
        // Disk 1 to peg 2 (41 steps across): not the best first move.
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_2);
        listener.Take(game.Form);

        const QStringList moves = MovesHeard(listener.Heard);
        QVERIFY(!moves.isEmpty());
        QCOMPARE(moves.first(), QStringLiteral("Disk 1 from peg 1 to peg 2. # moves = 1."));
        TPuzzle landed;
        landed.Settings.NumberOfDisks = 3;
        landed.StackDisks();
        landed.LandTopDisk(1, 2);
        const std::vector<TSolutionMove> rest = Play::RestOfTheGame(landed);
        if (!command.contains(u'F')) {
            QCOMPARE(game.Form.Game().MoveCount(), 1);
            QCOMPARE(drive.Marks().HintDisk, rest.front().Disk);
            QCOMPARE(drive.Marks().HintPeg, rest.front().To);
            QCOMPARE(drive.Heard(), QStringLiteral("Next: disk %1 from peg %2 to peg %3.")
                                        .arg(rest.front().Disk).arg(rest.front().From).arg(rest.front().To));
        } else {
            const int total = 1 + int(rest.size());
            QCOMPARE(game.Form.Game().MoveCount(), total);
            QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:3 2:3 3:3"));
            QCOMPARE(drive.Verdict(), QStringLiteral("%1 moves in 0:06, %2 of them by the computer: %3 more than the fewest, 7.")
                                          .arg(total).arg(total - 1).arg(total - 7));
        }
        // Each in its turn: F first finishes the game, and the H behind it
        // then has no next move to show.
        const bool hintHeard = listener.Heard.join(u'|').contains(QStringLiteral("Next: "));
        QCOMPARE(hintHeard, command.startsWith(u'H'));
        QVERIFY(drive.AllAtRest());
    }

    // While the computer finishes the game, a peg pressed by key or on the
    // board, H and F do nothing to the game and say why, in the status bar
    // too; the finish goes on to its end.
    void commandsWaitForTheFinish_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("key 1") << "k1";
        QTest::newRow("a click above peg 2") << "c2";
        QTest::newRow("H") << "H";
        QTest::newRow("F") << "F";
    }
    void commandsWaitForTheFinish()
    {
        QFETCH(QString, action);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        TStepScheduler steps(game.Form);
        QString status;
        steps.At(20, [&] {
            Act(drive, action);
            status = drive.StatusLine();
        });
        drive.Key(Qt::Key_F);
        listener.Take(game.Form);

        const QString finishing = QStringLiteral("The computer is finishing the game. Escape stops it.");
        QCOMPARE(status, finishing);
        QCOMPARE(listener.Heard.count(finishing), 1);
        QCOMPARE(game.Form.Game().MoveCount(), 7);
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:3 2:3 3:3"));
        QCOMPARE(drive.Verdict(), QStringLiteral("7 moves in 0:05, 7 of them by the computer: the fewest possible."));
        QVERIFY(game.Form.Game().AwaitingSource());
        QCOMPARE(drive.Marks(), TBoardMarks());
        QVERIFY(drive.AllAtRest());
    }

    // Only the left button in a peg's column presses it: a right or middle
    // click there, or a left click on the board outside every column, is no
    // press at all. It picks and moves nothing in the player's game, and
    // during the computer's finish it is not a press to turn away.
    void clicksThatPressNoPeg_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("inAColumn");
        QTest::newRow("right, in peg 1's column") << int(Qt::RightButton) << true;
        QTest::newRow("middle, in peg 1's column") << int(Qt::MiddleButton) << true;
        QTest::newRow("left, below the base") << int(Qt::LeftButton) << false;
    }
    void clicksThatPressNoPeg()
    {
        QFETCH(int, button);
        QFETCH(bool, inAColumn);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        const QPoint at = inAColumn ? drive.OverPeg(1) : drive.OffEveryColumn();
        QVERIFY(!at.isNull());
        const QPoint then = inAColumn ? drive.OverPeg(3) : at;
        TListener listener(game.Form);
        drive.ClickAt(at, Qt::MouseButton(button));
        QVERIFY(game.Form.Game().AwaitingSource());
        drive.ClickAt(then, Qt::MouseButton(button));
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:1 2:1 3:1"));

        TStepScheduler steps(game.Form);
        steps.At(20, [&] { drive.ClickAt(at, Qt::MouseButton(button)); });
        drive.Key(Qt::Key_F);
        listener.Take(game.Form);
        QVERIFY(steps.Steps > 20);
        QCOMPARE(listener.Heard.count(QStringLiteral("The computer is finishing the game. Escape stops it.")), 0);
        QCOMPARE(game.Form.Game().MoveCount(), 7);
        QVERIFY(drive.AllAtRest());
    }

    // The next move shown on request is marked until a disk moves: the
    // mark is gone once the computer's finish has made its first move.
    void nextMoveMarkGoesWithTheFinishsFirstMove()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        drive.Key(Qt::Key_H);
        QCOMPARE(drive.Marks().HintDisk, 1);
        bool seen = false;
        TBoardMarks inTheSecondMove{-1, -1, -1};
        QObject::connect(&game.Form, &TMainForm::DiskStepped, &game.Form, [&] {
            if (seen || game.Form.Game().MoveCount() != 1)
                return;
            seen = true;
            inTheSecondMove = drive.Marks();
        });
        drive.Key(Qt::Key_F);
        QVERIFY(seen);
        QCOMPARE(inTheSecondMove, TBoardMarks());
        QCOMPARE(game.Form.Game().MoveCount(), 7);
    }

    // A new window size while the disk comes down onto its peg: it comes to
    // rest on the peg where the new layout has it, not a pixel beside it.
    void resizeWhileComingDown_data()
    {
        QTest::addColumn<int>("width");
        for (int width : {700, 874, 960, 1001})
            QTest::addRow("%d wide", width) << width;
    }
    void resizeWhileComingDown()
    {
        QFETCH(int, width);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TStepScheduler steps(game.Form);
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_3);
        const int flight = steps.Steps;
        drive.Run("ReInitializeDisksMenuItem");
        drive.StartManualPlay();
        // The same move again, the window resized one step before it lands.
        steps.At(2 * flight - 1, [&] { game.Form.SetOuterSize(width, 520); });
        drive.Key(Qt::Key_1);
        drive.Key(Qt::Key_3);
        QCOMPARE(steps.Steps, 2 * flight);
        QCOMPARE(game.Form.OuterWidth(), width);
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:3 2:1 3:1"));
        QCOMPARE(drive.DiskRect(1), drive.RestingPlace(1));
        QVERIFY(drive.AllAtRest());
    }

    // A new window size re-lays the board with every disk where it stands:
    // the pick, the drag, the disk in the air, the count and the play go on.
    void resizeKeepsTheGame_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("a pick") << "pick";
        QTest::newRow("a drag") << "drag";
        QTest::newRow("a disk going back") << "put back";
        QTest::newRow("a flight") << "flight";
        QTest::newRow("a flight, narrower again") << "flight back";
        QTest::newRow("automatic play") << "automatic";
        QTest::newRow("a finish") << "finish";
    }
    void resizeKeepsTheGame()
    {
        QFETCH(QString, moment);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        TListener listener(game.Form);
        TStepScheduler steps(game.Form);
        bool stillPlaying = false;
        // Where disk 1 stands among the pegs: its centre's share of the way
        // from the first peg's centre to the last's, and its top.
        auto amongThePegs = [&] {
            const TBoardGeometry &geometry = game.Form.BoardGeometry();
            const QRect disk = drive.DiskRect(1);
            return QPointF(double(disk.center().x() - geometry.PegCentre(1))
                               / (geometry.PegCentre(PegCount) - geometry.PegCentre(1)),
                           disk.y());
        };
        QPointF before, after;
        auto resize = [&] {
            before = amongThePegs();
            game.Form.SetOuterSize(moment == "flight back" ? 636 : 960, 520);
            after = amongThePegs();
            stillPlaying = moment == "automatic" ? drive.StopAutomaticPlayShown() : drive.StopManualPlayShown();
        };
        if (moment == "flight back")
            game.Form.SetOuterSize(960, 520);
        if (moment == "pick") {
            drive.Key(Qt::Key_1);
            resize();
            drive.Key(Qt::Key_3);
        } else if (moment == "drag") {
            const QPoint grab = drive.OnDisk(1);
            drive.PressAt(grab);
            drive.MoveTo(grab + QPoint(0, -20));
            resize();
            drive.MoveTo(drive.OverPeg(3));
            // Held where it was grabbed, at its middle, however wide it is now.
            QVERIFY(qAbs(drive.DiskRect(1).center().x() - drive.OverPeg(3).x()) <= 1);
            drive.ReleaseAt(drive.OverPeg(3));
        } else if (moment == "put back") {
            // Let go on its own peg, off to the side: it flies back.
            const QPoint grab = drive.OnDisk(1);
            drive.PressAt(grab);
            drive.MoveTo(grab + QPoint(0, -20));
            drive.MoveTo(grab + QPoint(40, -60));
            steps.At(4, resize);
            drive.ReleaseAt(grab + QPoint(40, -60));
            QVERIFY(steps.Steps > 4);
        } else if (moment.startsWith("flight")) {
            steps.At(50, resize);
            drive.Key(Qt::Key_1);
            drive.Key(Qt::Key_3);
        } else if (moment == "automatic") {
            game.Form.Game().Settings.TimeDelay = 0;
            steps.At(150, resize);
            drive.StartAutomaticPlay();
        } else {
            game.Form.Game().Settings.TimeDelay = 0;
            steps.At(150, resize);
            drive.FinishFromHere();
        }
        listener.Take(game.Form);

        QVERIFY(stillPlaying);
        QCOMPARE(game.Form.OuterWidth(), moment == "flight back" ? 636 : 960);
        // The disk on its way keeps its place among the pegs.
        if (moment != "pick" && moment != "automatic" && moment != "finish") {
            QVERIFY2(qAbs(after.x() - before.x()) < 0.01, qPrintable(QStringLiteral("%1 -> %2").arg(before.x()).arg(after.x())));
            QCOMPARE(after.y(), before.y());
        }
        QVERIFY(drive.AllAtRest());
        QVERIFY(!listener.Heard.join(u'|').contains(QStringLiteral("restacked")));
        if (moment == "automatic") {
            QCOMPARE(game.Answerer.Boxes.size(), 1);
            QCOMPARE(game.Answerer.Boxes[0].Text,
                     QStringLiteral("The computer used 7 moves\r\nto complete the game with 3 disks!"));
        } else if (moment == "finish") {
            QCOMPARE(game.Answerer.Boxes.size(), 1);
            QCOMPARE(game.Form.Game().MoveCount(), 7);
            QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:3 2:3 3:3"));
        } else if (moment == "put back") {
            QVERIFY(game.Answerer.Boxes.isEmpty());
            QCOMPARE(game.Form.Game().MoveCount(), 0);
            QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:1 2:1 3:1"));
            QCOMPARE(drive.Heard(), QStringLiteral("Disk 1 back on peg 1."));
            QVERIFY(drive.StopManualPlayShown());
            // Once back, it is a disk at rest: the next layout puts it in its place.
            game.Form.SetOuterSize(636, 520);
            QVERIFY(drive.AllAtRest());
        } else {
            QVERIFY(game.Answerer.Boxes.isEmpty());
            QCOMPARE(game.Form.Game().MoveCount(), 1);
            QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:3 2:1 3:1"));
            QCOMPARE(MovesHeard(listener.Heard), QStringList{"Disk 1 from peg 1 to peg 3. # moves = 1."});
            QVERIFY(drive.StopManualPlayShown());
        }
    }

    // The largest disk in the air keeps its place among the pegs across a
    // new size, as any disk does: it goes on from where it was.
    void resizeWhileTheLargestDiskFlies()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        game.Form.Game().Settings.TimeDelay = 0;
        for (int peg : {1, 3, 1, 2, 3, 2})
            drive.PressPeg(peg);
        game.Form.Game().Settings.TimeDelay = 10;
        QRect before, after;
        TStepScheduler steps(game.Form);
        steps.At(10, [&] {
            before = drive.DiskRect(3);
            game.Form.SetOuterSize(800, 560);
            after = drive.DiskRect(3);
        });
        drive.PressPeg(1);
        drive.PressPeg(3);
        QVERIFY(steps.Steps > 10);
        QCOMPARE(after.y(), before.y());
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1:2 2:2 3:3"));
        QVERIFY(drive.AllAtRest());
    }

    // Escape with a pick pending takes the pick back and says so; the next
    // Escape stops the play. With nothing picked it stops the play at once.
    void escapeTakesBackAPick_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::newRow("picked by a key") << "k1";
        QTest::newRow("picked by a click") << "c1";
        QTest::newRow("nothing picked") << "";
    }
    void escapeTakesBackAPick()
    {
        QFETCH(QString, pick);
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        if (!pick.isEmpty()) {
            Act(drive, pick);
            drive.Key(Qt::Key_Escape);
            QVERIFY(game.Form.Game().AwaitingSource());
            QCOMPARE(drive.Marks(), TBoardMarks());
            QCOMPARE(drive.Heard(), QStringLiteral("Peg 1: pick cancelled."));
            QCOMPARE(drive.StatusLine(), drive.Heard());
            QVERIFY(drive.StopManualPlayShown());
        }
        drive.Key(Qt::Key_Escape);
        QVERIFY(drive.IsIdle());
        QCOMPARE(drive.Heard(), QStringLiteral("Manual play stopped."));
        QVERIFY(game.Answerer.Boxes.isEmpty());
    }

    // A longer verdict after a shorter one is read whole too: its label
    // grows with its words.
    void longerVerdictReadWhole()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        game.Form.Game().Settings.TimeDelay = 0;
        for (int peg : {1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3})
            drive.PressPeg(peg);
        QCOMPARE(drive.Verdict(), QStringLiteral("7 moves in 0:00: the fewest possible."));
        drive.StartManualPlay();
        for (int peg : {1, 2, 2, 1, 1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3})
            drive.PressPeg(peg);
        QCOMPARE(drive.Verdict(), QStringLiteral("9 moves in 0:00: 2 more than the fewest, 7."));
        const QLabel *label = game.Form.findChild<TBoard *>()->VerdictLabel;
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    // After a won game the counter keeps its count beside the verdict, and
    // its name keeps saying it, though moves made after the play still count.
    void wonCountNamedAfterThePlay()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        game.Form.Game().Settings.TimeDelay = 0;
        for (int peg : {1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3})
            drive.PressPeg(peg);
        QVERIFY(drive.VerdictShown());
        drive.PressPeg(3);
        drive.PressPeg(1);
        QCOMPARE(game.Form.Game().MoveCount(), 8);
        QCOMPARE(drive.Counter(), QStringLiteral("# moves = 7"));
        QCOMPARE(game.Form.findChild<TBoard *>()->MovesDisplayLabel->accessibleName(), QStringLiteral("7 moves"));
    }

    // A won game's count, fewest moves and verdict stay in sight, whatever
    // the pointer shows in the status bar, until the next play starts.
    void verdictStaysInSight()
    {
        TGameAtDelay10 game;
        QVERIFY(game.Start());
        const TBoardDriver drive = Drive(game.Form);
        game.Form.Game().Settings.TimeDelay = 0;
        for (int peg : {1, 2, 2, 1, 1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3})
            drive.ClickOverPeg(peg);
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        const QString verdict = QStringLiteral("9 moves in 0:00: 2 more than the fewest, 7.");
        QCOMPARE(drive.StatusLine(), verdict);
        drive.MoveTo(drive.OverPeg(2));
        QStatusTipEvent hint(QStringLiteral("a hint"));
        QApplication::sendEvent(game.Form.findChild<TBoard *>(), &hint);
        QCOMPARE(drive.StatusLine(), QStringLiteral("a hint"));
        QVERIFY(drive.IsIdle());
        QVERIFY(drive.VerdictShown());
        QCOMPARE(drive.Verdict(), verdict);
        // Read whole: as wide as its words.
        const QLabel *verdictLabel = game.Form.findChild<TBoard *>()->VerdictLabel;
        QVERIFY(verdictLabel->width() >= verdictLabel->sizeHint().width());
        QCOMPARE(drive.Counter(), QStringLiteral("# moves = 9"));
        QCOMPARE(drive.Fewest(), QStringLiteral("Fewest: 7"));
        drive.Run("ReInitializeDisksMenuItem");
        QVERIFY(drive.VerdictShown());
        drive.StartManualPlay();
        QVERIFY(!drive.VerdictShown());
        QCOMPARE(drive.Counter(), QStringLiteral("# moves = 0"));
        drive.StopManualPlay();
        QVERIFY(!drive.VerdictShown());
        QVERIFY(!drive.CounterShown());
    }
};

QTEST_MAIN(TestMidFlight)
#include "tst_midflight.moc"
