// SPDX-License-Identifier: GPL-3.0-or-later
//
// Moves taken back and made again, the game's clock and scrambled towers,
// in the real main window: through its menu and keys, as they are seen and
// heard, in the middle of moves, drags and finishes.
#include <QtTest>

#include "quietplatform.h"

#include "boardchecks.h"
#include "boarddriver.h"
#include "dialogs/scramblecommands.h"
#include "formparts.h"
#include "puzzle/scramble.h"
#include "shownform.h"
#include "stepscheduler.h"

namespace {

QString Pegs(const TPuzzle &puzzle)
{
    QStringList pegs;
    for (int d = 1; d <= puzzle.Settings.NumberOfDisks; ++d)
        pegs << QString::number(puzzle.Disks()[d].Peg);
    return pegs.join(u' ');
}

} // namespace

class TestTakeBack : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // Ctrl+Z and U take back, Ctrl+Shift+Z makes again: each carried as a
    // move, counted, shown, described and heard.
    void takeBackAndRedoByTheKeys()
    {
        TShownGame game;
        QVERIFY(game.ShowActive(3));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        for (int peg : {1, 3, 1, 2, 3, 2})
            drive.PressPeg(peg);
        const QString afterThree = Pegs(game.Form.Game());

        drive.Key(Qt::Key_U);
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 1 taken back from peg 2 to peg 3. # moves = 2."));
        QCOMPARE(drive.Counter(), QStringLiteral("# moves = 2"));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("3 2 1"));
        QVERIFY(drive.AllAtRest());
        QCOMPARE(BoardOf(game.Form).accessibleDescription(),
                 QStringLiteral("Peg 1, start: disk 3. Peg 2: disk 2. Peg 3, end: disk 1."));
        QCOMPARE(BoardOf(game.Form).MovesDisplayLabel->accessibleName(), QStringLiteral("2 moves"));

        drive.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 2 taken back from peg 2 to peg 1. # moves = 1."));
        drive.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 2 moved again from peg 1 to peg 2. # moves = 2."));
        drive.Redo();
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 1 moved again from peg 3 to peg 2. # moves = 3."));
        QCOMPARE(Pegs(game.Form.Game()), afterThree);
        drive.Redo();
        QCOMPARE(drive.StatusLine(), QStringLiteral("No move taken back to make again."));

        for (int i = 0; i < 3; ++i)
            drive.TakeBack();
        QCOMPARE(drive.Counter(), QStringLiteral("# moves = 0"));
        drive.TakeBack();
        QCOMPARE(drive.StatusLine(), QStringLiteral("No move to take back."));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1 1 1"));
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QVERIFY(drive.StopManualPlayShown());
    }

    // After a stop, a restack or a win the game's moves stand: a take-back
    // or redo says why and moves nothing. A won game says it is won.
    void nothingTakenBackOnceTheGameIsOver_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("said");
        QTest::newRow("stop") << "stop" << "Only in manual play: start it first.";
        QTest::newRow("restack") << "restack" << "Only in manual play: start it first.";
        QTest::newRow("win") << "win" << "The game is won: its moves stay as they are.";
        QTest::newRow("automatic play") << "automatic" << "Only in manual play: start it first.";
    }
    void nothingTakenBackOnceTheGameIsOver()
    {
        QFETCH(QString, end);
        QFETCH(QString, said);
        TShownGame game;
        QVERIFY(game.Show(3));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        for (int peg : {1, 3, 1, 2, 3, 2, 1, 3})
            drive.PressPeg(peg);
        drive.TakeBack(); // something to make again
        if (end == "stop")
            drive.StopManualPlay();
        else if (end == "restack")
            drive.Run("ReInitializeDisksMenuItem");
        else if (end == "automatic")
            drive.StartAutomaticPlay();
        else
            for (int peg : {1, 3, 2, 1, 2, 3, 1, 3})
                drive.PressPeg(peg);
        const QString pegs = Pegs(game.Form.Game());
        const int count = game.Form.Game().MoveCount();
        for (bool back : {true, false}) {
            back ? drive.TakeBack() : drive.Redo();
            QCOMPARE(drive.StatusLine(), said);
            QCOMPARE(drive.Heard(), said);
            QCOMPARE(Pegs(game.Form.Game()), pegs);
            QCOMPARE(game.Form.Game().MoveCount(), count);
        }
    }

    // The computer's moves of a finish, once it was stopped, are taken back
    // and made again as any move; the finish then ends the game from there,
    // measured as the player's and the computer's moves stand.
    void takeBackAcrossAFinish()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.PressPeg(1);
        drive.PressPeg(3);
        TStepScheduler steps(game.Form);
        // Stopped while its second disk flies: that one lands and counts.
        int takeBackDuringFinish = -1;
        std::function<void()> stopAfterTwo = [&] {
            // The computer's second move is written down as its disk leaves.
            if (game.Form.Game().ComputerMoveCount() < 2)
                return steps.At(steps.Steps + 1, stopAfterTwo);
            drive.TakeBack(); // waits for nothing: the computer's turn
            takeBackDuringFinish = game.Form.Game().MoveCount();
            drive.Key(Qt::Key_Escape);
        };
        steps.At(1, stopAfterTwo);
        drive.FinishFromHere();
        QCOMPARE(takeBackDuringFinish, 2);
        QCOMPARE(game.Form.Game().MoveCount(), 3);
        QCOMPARE(game.Form.Game().ComputerMoveCount(), 2);
        QVERIFY(drive.StopManualPlayShown());

        drive.TakeBack();
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 1 taken back from peg 2 to peg 3. # moves = 2."));
        drive.TakeBack();
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 2 taken back from peg 2 to peg 1. # moves = 1."));
        QCOMPARE(game.Form.Game().ComputerMoveCount(), 0);
        drive.Redo();
        QCOMPARE(game.Form.Game().ComputerMoveCount(), 1);
        drive.FinishFromHere();
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QVERIFY(drive.Verdict().startsWith(QStringLiteral("7 moves, 1 taken back, in 0:")));
        QVERIFY(drive.Verdict().endsWith(QStringLiteral(", 6 of them by the computer: as many as the fewest.")));
    }

    // A take-back is never overtaken: its disk leaves as it is asked for.
    // A pair that comes while it flies and needs none of its pegs flies at
    // once, nested, as any pair does; the history has the two in the order
    // their disks left, so the next take-back takes back the pair's move.
    void pairDuringATakeBacksFlight()
    {
        TShownGame game;
        QVERIFY(game.Show(3));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        for (int peg : {1, 3, 1, 2, 3, 2, 1, 3, 2, 3, 2, 1, 3, 2})
            drive.PressPeg(peg);
        QCOMPARE(game.Form.Game().MoveCount(), 7);
        QMetaObject::invokeMethod(
            &game.Form,
            [&] {
                drive.PressPeg(1);
                drive.PressPeg(2);
            },
            Qt::QueuedConnection);
        drive.TakeBack();
        QCOMPARE(drive.HeardLately().mid(drive.HeardLately().size() - 2),
                 (QStringList{"Disk 2 from peg 1 to peg 2. # moves = 8.",
                              "Disk 1 taken back from peg 2 to peg 3. # moves = 7."}));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("3 2 3"));
        drive.TakeBack();
        QCOMPARE(drive.Heard(), QStringLiteral("Disk 2 taken back from peg 2 to peg 1. # moves = 6."));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("3 1 3"));
        QVERIFY(game.Answerer.Boxes.isEmpty());
        QVERIFY(drive.AllAtRest());
    }

    // What a won game tells of the moves taken back (and not made again):
    // the verdict in sight, in the status bar and heard, and B while it
    // stands. A game with moves taken back is never "the fewest possible".
    void verdictTellsTheMovesTakenBack_data()
    {
        QTest::addColumn<QList<int>>("pegs"); // presses; 0 a take-back, -1 a redo, 9 Finish From Here
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("board"); // what B adds after the time
        const QList<int> best{1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3};
        QTest::newRow("none taken back") << best << "7 moves in 0:00: the fewest possible." << "";
        QTest::newRow("three wrong moves, each taken back")
            << QList<int>{1, 2, 0, 1, 2, 0, 1, 2, 0} + best << "7 moves, 3 taken back, in 0:00: as many as the fewest."
            << " Taken back: 3.";
        QTest::newRow("taken back and made again") << QList<int>{1, 3, 0, -1} + best.mid(2)
                                                   << "7 moves in 0:00: the fewest possible." << "";
        QTest::newRow("more than the fewest")
            << QList<int>{1, 2, 2, 3, 0, 2, 1} + best << "9 moves, 1 taken back, in 0:00: 2 more than the fewest, 7."
            << " Taken back: 1.";
        QTest::newRow("finished by the computer")
            << QList<int>{1, 2, 0, 1, 3, 9} << "7 moves, 1 taken back, in 0:00, 6 of them by the computer: as many as the fewest."
            << " Taken back: 1.";
    }
    void verdictTellsTheMovesTakenBack()
    {
        QFETCH(QList<int>, pegs);
        QFETCH(QString, verdict);
        QFETCH(QString, board);
        TShownGame game;
        QVERIFY(game.ShowActive(3));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        for (int i = 0; i < pegs.size(); ++i) {
            // B in the game, before its last move.
            if (i == pegs.size() - 1 && pegs[i] != 9) {
                drive.Key(Qt::Key_B);
                QVERIFY2(drive.Heard().endsWith(QStringLiteral("Time: 0:00.") + board), qPrintable(drive.Heard()));
            }
            if (pegs[i] == 0)
                drive.TakeBack();
            else if (pegs[i] == -1)
                drive.Redo();
            else if (pegs[i] == 9)
                drive.FinishFromHere();
            else
                drive.PressPeg(pegs[i]);
        }
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(drive.Verdict(), verdict);
        QCOMPARE(drive.StatusLine(), verdict);
        QVERIFY(drive.HeardLately().contains(verdict));
        // The box took the window's activation with it.
        game.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.Form));
        drive.Key(Qt::Key_B);
        QVERIFY2(drive.Heard().endsWith(QStringLiteral("Time: 0:00.") + board), qPrintable(drive.Heard()));
        // The next game starts with none taken back.
        drive.StartManualPlay();
        drive.Key(Qt::Key_B);
        QVERIFY(drive.Heard().endsWith(QStringLiteral("Time: 0:00.")));
    }

    // The congratulation of a game the player carried alone stays as it
    // was; a game the computer finished says who moved.
    void winBoxSaysWhoMoved_data()
    {
        QTest::addColumn<QList<int>>("pegs"); // the player's presses before F; none: no F
        QTest::addColumn<bool>("finish");
        QTest::addColumn<QString>("box");
        QTest::newRow("the player alone") << QList<int>{1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3} << false
                                          << "Congradulations!  You took 7 moves\r\nto complete the game for 3 disks.";
        QTest::newRow("the computer's finish at once")
            << QList<int>{} << true << "The game for 3 disks is complete:\r\n7 moves, 7 of them by the computer.";
        QTest::newRow("a finish after two moves")
            << QList<int>{1, 3, 1, 2} << true << "The game for 3 disks is complete:\r\n7 moves, 5 of them by the computer.";
        QTest::newRow("a finish after a wrong move")
            << QList<int>{1, 2} << true << "The game for 3 disks is complete:\r\n8 moves, 7 of them by the computer.";
    }
    void winBoxSaysWhoMoved()
    {
        QFETCH(QList<int>, pegs);
        QFETCH(bool, finish);
        QFETCH(QString, box);
        TShownGame game;
        QVERIFY(game.Show(3));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        for (int peg : pegs)
            drive.PressPeg(peg);
        if (finish)
            drive.FinishFromHere();
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        QCOMPARE(game.Answerer.Boxes[0].Title, QStringLiteral("Information"));
        QCOMPARE(game.Answerer.Boxes[0].Text, box);
    }

    // Holding U down past the last move: the moves go back one by one, and
    // the refusal that follows is heard once, however often the key
    // repeats, until a key is pressed anew. Shown in the status bar all the
    // same.
    void heldKeyRefusesOnce_data()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("delay 0") << 0;
        QTest::newRow("delay 10") << 10;
        QTest::newRow("delay 100") << 100;
    }
    void heldKeyRefusesOnce()
    {
        QFETCH(int, delay);
        TShownGame game;
        QVERIFY(game.ShowActive(3));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        for (int peg : {1, 3, 1, 2})
            drive.PressPeg(peg);
        game.Form.Game().Settings.TimeDelay = delay;
        const QString refusal = QStringLiteral("No move to take back.");
        auto refusalsHeard = [&] { return drive.HeardLately().count(refusal); };
        // The repeats come while the first take-back's disk flies, and wait.
        TStepScheduler steps(game.Form);
        for (int step : {2, 4, 6, 8, 10})
            steps.At(step, [&] { drive.KeyRepeated(Qt::Key_U); });
        drive.Key(Qt::Key_U);
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QCOMPARE(refusalsHeard(), 1);
        QCOMPARE(drive.Heard(), refusal);
        drive.KeyRepeated(Qt::Key_U);
        drive.KeyRepeated(Qt::Key_U);
        QCOMPARE(refusalsHeard(), 1);
        QCOMPARE(drive.StatusLine(), refusal);
        // Pressed anew, it is heard again.
        drive.Key(Qt::Key_U);
        QCOMPARE(refusalsHeard(), 2);
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1 1 1"));
    }

    // A restack during manual play ends it, and says so on the screen and
    // to a screen reader, before the board; outside a game a restack says
    // only that the tower was restacked.
    void restackEndsManualPlay_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("inPlay");
        QTest::addColumn<int>("delay"); // nought: at rest, after a move
        QTest::newRow("re-initialize") << "menu" << true << 0;
        QTest::newRow("re-initialize while a disk flies") << "menu" << true << 10;
        QTest::newRow("a new number of disks") << "disks" << true << 0;
        QTest::newRow("a new ending peg, while a disk flies") << "end" << true << 100;
        QTest::newRow("during the computer's finish") << "finish" << true << 10;
        QTest::newRow("re-initialize outside a game") << "menu" << false << 0;
        QTest::newRow("re-initialize outside a game, while a disk flies") << "menu" << false << 10;
    }
    void restackEndsManualPlay()
    {
        QFETCH(QString, how);
        QFETCH(bool, inPlay);
        QFETCH(int, delay);
        TShownGame game;
        QVERIFY(game.Show(3, delay));
        const TBoardDriver drive = Drive(game.Form);
        if (inPlay)
            drive.StartManualPlay();
        auto restack = [&] {
            if (how == "disks") {
                game.Answerer.ThenType(QStringLiteral("4"));
                drive.Run("SetNumberOfDisksMenuItem");
            } else if (how == "end") {
                game.Answerer.ThenType(QStringLiteral("2"));
                drive.Run("SetEndPegMenuItem");
            } else {
                drive.Run("ReInitializeDisksMenuItem");
            }
        };
        TStepScheduler steps(game.Form);
        if (delay > 0)
            steps.At(10, restack);
        if (how == "finish") {
            drive.FinishFromHere();
        } else {
            drive.PressPeg(1);
            drive.PressPeg(3);
        }
        if (delay == 0)
            restack();
        QVERIFY(drive.IsIdle());
        QVERIFY(drive.AllAtRest());
        const QString board = BoardOf(game.Form).accessibleDescription();
        if (inPlay) {
            const QString ended = QStringLiteral("Manual play ended: the tower was restacked.");
            QCOMPARE(drive.StatusLine(), ended);
            QCOMPARE(drive.Heard(), ended + u' ' + board);
        } else {
            QCOMPARE(drive.Heard(), QStringLiteral("Tower restacked. ") + board);
        }
        // The next restack, with no game on, says only that.
        drive.Run("ReInitializeDisksMenuItem");
        QCOMPARE(drive.Heard(), QStringLiteral("Tower restacked. ") + board);
    }

    // Asked while a disk flies, a take-back waits until it has landed and
    // is counted, and then takes that very move back; a redo asked in the
    // same flight waits for the take-back and makes the move again.
    void takeBackWhileADiskFlies_data()
    {
        QTest::addColumn<bool>("redoToo");
        QTest::newRow("take-back") << false;
        QTest::newRow("take-back and redo") << true;
    }
    void takeBackWhileADiskFlies()
    {
        QFETCH(bool, redoToo);
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        TStepScheduler steps(game.Form);
        int countWhenAsked = -1;
        steps.At(5, [&] {
            countWhenAsked = game.Form.Game().MoveCount();
            drive.TakeBack();
            if (redoToo)
                drive.Redo();
        });
        drive.PressPeg(1);
        drive.PressPeg(3);
        QCOMPARE(countWhenAsked, 0);
        QStringList expected{"Disk 1 from peg 1 to peg 3. # moves = 1.",
                             "Disk 1 taken back from peg 3 to peg 1. # moves = 0."};
        if (redoToo)
            expected << "Disk 1 moved again from peg 1 to peg 3. # moves = 1.";
        const QStringList heard = drive.HeardLately();
        QCOMPARE(heard.mid(heard.size() - expected.size()), expected);
        QCOMPARE(Pegs(game.Form.Game()), redoToo ? QStringLiteral("3 1 1") : QStringLiteral("1 1 1"));
        QVERIFY(drive.AllAtRest());
        QVERIFY(!game.Form.Game().AnyInTheAir());
    }

    // Several commands asked in one flight each wait their turn and run in
    // the order asked, none waiting for the others forever.
    void commandsAskedInOneFlight()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        TStepScheduler steps(game.Form);
        steps.At(5, [&] {
            drive.NextBestMove();
            drive.TakeBack();
            drive.NextBestMove();
            drive.Redo();
        });
        drive.PressPeg(1);
        drive.PressPeg(2);
        QStringList heard = drive.HeardLately();
        heard = heard.mid(heard.size() - 5);
        for (int i : {1, 3})
            QVERIFY2(heard[i].startsWith(QStringLiteral("Next: ")), qPrintable(heard.join(u'|')));
        QCOMPARE(heard[0], QStringLiteral("Disk 1 from peg 1 to peg 2. # moves = 1."));
        QCOMPARE(heard[2], QStringLiteral("Disk 1 taken back from peg 2 to peg 1. # moves = 0."));
        QCOMPARE(heard[4], QStringLiteral("Disk 1 moved again from peg 1 to peg 2. # moves = 1."));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("2 1 1"));
    }

    // A take-back while the pointer holds a disk takes the disk from the
    // pointer, as any move does: the move goes back, the release that
    // follows does nothing more.
    void takeBackDuringADrag()
    {
        TShownGame game;
        QVERIFY(game.Show(3, 1));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.PressPeg(1);
        drive.PressPeg(3);
        drive.PressAt(drive.OnDisk(1));
        drive.MoveTo(drive.OverPeg(2));
        drive.TakeBack();
        drive.MoveTo(drive.OverPeg(2) + QPoint(5, 0));
        drive.ReleaseAt(drive.OverPeg(2) + QPoint(5, 0));
        QCOMPARE(game.Form.Game().MoveCount(), 0);
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1 1 1"));
        QVERIFY(drive.AllAtRest());
        QVERIFY(game.Answerer.Boxes.isEmpty());
        // The disk taken back is dragged again as any other.
        drive.DragDisk(1, drive.OverPeg(2));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("2 1 1"));
    }

    // A take-back asked while a dragged disk goes back to its place (let
    // go on its own peg, or Escape) waits until it has arrived: the board
    // at rest, it takes the last move back.
    void takeBackWhileADiskGoesBack_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("let go on its own peg") << false;
        QTest::newRow("Escape") << true;
    }
    void takeBackWhileADiskGoesBack()
    {
        QFETCH(bool, escape);
        TShownGame game;
        QVERIFY(game.ShowActive(3));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.PressPeg(1);
        drive.PressPeg(3);
        game.Form.Game().Settings.TimeDelay = 10;
        const QPoint grab = drive.OnDisk(1);
        drive.PressAt(grab);
        drive.MoveTo(grab + QPoint(0, -20));
        drive.MoveTo(grab + QPoint(-40, -60));
        TStepScheduler steps(game.Form);
        int pegWhileGoingBack = 0;
        steps.At(2, [&] { drive.TakeBack(); });
        steps.At(4, [&] { pegWhileGoingBack = game.Form.Game().Disks()[1].Peg; });
        if (escape)
            drive.Key(Qt::Key_Escape);
        else
            drive.ReleaseAt(grab + QPoint(-40, -60));
        QVERIFY(steps.Steps > 4);
        QCOMPARE(pegWhileGoingBack, 3);
        QCOMPARE(drive.HeardLately().mid(drive.HeardLately().size() - 2),
                 (QStringList{"Disk 1 back on peg 3.", "Disk 1 taken back from peg 3 to peg 1. # moves = 0."}));
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1 1 1"));
        QVERIFY(drive.AllAtRest());
        if (escape)
            drive.ReleaseAt(grab + QPoint(-40, -60));
    }

    // The clock under the fewest moves: shown at 0:00 from the start of a
    // manual game, running from its first move, standing still while the
    // window is minimised, stopped at the win, and then in the verdict. It
    // is never heard on its own, only on B and in the verdict.
    void clockOfAWonGame()
    {
        TShownGame game;
        QVERIFY(game.Show(3));
        const TBoardDriver drive = Drive(game.Form);
        QVERIFY(!drive.ClockShown());
        drive.StartManualPlay();
        QVERIFY(drive.ClockShown());
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 0:00"));
        game.Clock.Advance(5000); // before the first move: not counted
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 0:00"));
        drive.PressPeg(1);
        drive.PressPeg(3);
        game.Clock.Advance(40500);
        const QStringList heard = drive.HeardLately();
        const QString name = drive.ClockName();
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 0:40"));
        QCOMPARE(drive.HeardLately(), heard);
        QCOMPARE(drive.ClockName(), name);

        game.Form.setWindowState(Qt::WindowMinimized);
        game.Clock.Advance(600000);
        game.Form.setWindowState(Qt::WindowNoState);
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 0:40"));
        game.Clock.Advance(27000);
        // A move shows the time it was made at, and names it.
        drive.PressPeg(1);
        drive.PressPeg(2);
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 1:07"));
        QCOMPARE(drive.ClockName(), QStringLiteral("Time: 1:07"));
        drive.Run("NextBestMoveMenuItem");
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 1:07"));
        QTest::keyClick(game.Form.windowHandle(), Qt::Key_B);
        QVERIFY2(drive.Heard().endsWith(QStringLiteral("Peg 3, end: disk 1. Time: 1:07.")), qPrintable(drive.Heard()));

        for (int peg : {3, 2, 1, 3, 2, 1, 2, 3, 1, 3})
            drive.PressPeg(peg);
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        const QString verdict = QStringLiteral("7 moves in 1:07: the fewest possible.");
        QCOMPARE(drive.Verdict(), verdict);
        QCOMPARE(drive.StatusLine(), verdict);
        game.Clock.Advance(9000);
        QVERIFY(drive.ClockShown());
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 1:07"));
        QCOMPARE(drive.ClockName(), QStringLiteral("Time: 1:07"));
        // The next game starts it afresh, and automatic play shows none.
        drive.StartManualPlay();
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 0:00"));
        drive.StartAutomaticPlay();
        QVERIFY(!drive.ClockShown());
    }

    // A box up during the game does not stop the clock; a stop stops it
    // and hides it with the counter.
    void clockStoppedByStop()
    {
        TShownGame game;
        QVERIFY(game.Show(3));
        const TBoardDriver drive = Drive(game.Form);
        drive.StartManualPlay();
        drive.PressPeg(1);
        drive.PressPeg(3);
        // A refused move's box, up while 3 seconds pass.
        game.Answerer.WhileShown = [&](QMessageBox *) { game.Clock.Advance(3000); };
        drive.PressPeg(1);
        drive.PressPeg(1);
        QCOMPARE(game.Answerer.Boxes.size(), 1);
        game.Clock.Advance(5); // the tick just past the third second
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 0:03"));
        drive.StopManualPlay();
        QVERIFY(!drive.ClockShown());
        game.Clock.Advance(9000);
        QCOMPARE(drive.Clock(), QStringLiteral("Time: 0:03"));
    }

    // Pegs > Scramble Number... starts the tower of that number, shown in the
    // status bar and heard in full, measured against its own fewest moves;
    // Start From a Scrambled Tower draws a number that gives it again.
    void scrambledStart()
    {
        TShownGame game;
        QVERIFY(game.Show(5));
        const TBoardDriver drive = Drive(game.Form);
        game.Answerer.ThenType(QStringLiteral(" 4127 "));
        drive.Run("ScrambleNumberMenuItem");
        QCOMPARE(game.Answerer.InputCaptions, QStringList{"Scramble Number"});
        QCOMPARE(game.Answerer.InputPrompts, QStringList{"Number of the scrambled tower (1-9999)"});
        const auto pegs = Scramble::Pegs(4127, 5, 3);
        for (int d = 1; d <= 5; ++d)
            QCOMPARE(game.Form.Game().Disks()[d].Peg, pegs[d]);
        QVERIFY(drive.AllAtRest());
        QVERIFY(StacksAreSound(game.Form.Game()));
        QVERIFY(drive.StopManualPlayShown());
        QCOMPARE(drive.ScrambleShown(), QStringLiteral("Scramble 4127"));
        const int fewest = game.Form.Game().Fewest();
        QCOMPARE(drive.Fewest(), QStringLiteral("Fewest: %1").arg(fewest));
        QCOMPARE(drive.Heard(), QStringLiteral("Scramble 4127. %1 # moves = 0. Fewest: %2.")
                                    .arg(BoardOf(game.Form).accessibleDescription())
                                    .arg(fewest));
        drive.FinishFromHere();
        QCOMPARE(drive.Verdict(), QStringLiteral("%1 moves in 0:00, %1 of them by the computer: the fewest possible.")
                                      .arg(fewest));
        QCOMPARE(drive.ScrambleShown(), QStringLiteral("Scramble 4127"));

        // Drawn at random, given again by its number, which the box offers.
        TMainForm::SetScrambleDraw([] { return 2718; });
        drive.StartScrambled();
        TMainForm::SetScrambleDraw({});
        QCOMPARE(drive.ScrambleShown(), QStringLiteral("Scramble 2718"));
        const QString shown = drive.ScrambleShown();
        QVERIFY(shown.startsWith(QStringLiteral("Scramble ")));
        const QString position = Pegs(game.Form.Game());
        drive.PressPeg(game.Form.Game().Disks()[1].Peg);
        drive.PressPeg(game.Form.Game().Disks()[1].Peg % 3 + 1);
        game.Answerer.ThenType(shown.section(u' ', 1));
        drive.Run("ScrambleNumberMenuItem");
        QCOMPARE(game.Answerer.InputValues.last(), shown.section(u' ', 1));
        QCOMPARE(Pegs(game.Form.Game()), position);
        QCOMPARE(game.Form.Game().MoveCount(), 0);

        // A new game from the tower shows no number.
        drive.StartManualPlay();
        QCOMPARE(drive.ScrambleShown(), QString());
        QCOMPARE(drive.Fewest(), QStringLiteral("Fewest: 31"));
    }

    // A number that will not do is refused with an error box that says what
    // will; Cancel starts nothing either.
    void scrambleNumberRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("error");
        QTest::newRow("letters") << "abc" << true << true;
        QTest::newRow("nought") << "0" << true << true;
        QTest::newRow("too large") << "10000" << true << true;
        QTest::newRow("negative") << "-5" << true << true;
        QTest::newRow("a sign") << "+5" << true << true;
        QTest::newRow("a fraction") << "12.5" << true << true;
        QTest::newRow("empty") << "" << true << true;
        QTest::newRow("cancelled") << "12" << false << false;
    }
    void scrambleNumberRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(bool, error);
        TShownGame game;
        QVERIFY(game.Show(3));
        const TBoardDriver drive = Drive(game.Form);
        game.Answerer.ThenType(typed, accept);
        drive.Run("ScrambleNumberMenuItem");
        QCOMPARE(game.Answerer.Boxes.size(), error ? 1 : 0);
        if (error) {
            QCOMPARE(game.Answerer.Boxes[0].Title, QStringLiteral("Error"));
            QCOMPARE(game.Answerer.Boxes[0].Text, QStringLiteral("A scramble number is a whole number from 1 to 9999."));
        }
        QVERIFY(drive.IsIdle());
        QCOMPARE(Pegs(game.Form.Game()), QStringLiteral("1 1 1"));
        QCOMPARE(drive.ScrambleShown(), QString());
        QVERIFY(!ScrambleCommands::ReadNumber(typed) || !accept);
    }
};

QTEST_MAIN(TestTakeBack)
#include "tst_takeback.moc"
