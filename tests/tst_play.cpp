// SPDX-License-Identifier: GPL-3.0-or-later
// Manual and automatic play on a board without a window.
#include <QtTest>

#include "boardchecks.h"
#include "breadthfirst.h"
#include "fakehost.h"
#include "puzzle/play.h"
#include "puzzle/shortestsolution.h"

using TMoves = std::vector<std::pair<int, int>>;
using namespace BreadthFirst;

namespace {

void Press(TPuzzle &puzzle, TFakeHost &host, std::initializer_list<int> pegs)
{
    for (int peg : pegs)
        Play::PressPegButton(puzzle, host, peg);
}

} // namespace

class TestPlay : public QObject {
    Q_OBJECT
private slots:
    void solverSequenceForThreeDisks()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Play::StartAutomaticPlay(puzzle, host);
        QCOMPARE(host.Moves, (TMoves{{1, 3}, {1, 2}, {3, 2}, {1, 3}, {2, 1}, {2, 3}, {1, 3}}));
        QCOMPARE(host.Information, std::vector<std::string>{"The computer used 7 moves\r\nto complete the game with 3 disks!"});
        QCOMPARE(puzzle.State(), TPlayState::Idle);
    }

    void solverIsShortestAndLegal_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (int n = 3; n <= 9; ++n)
            QTest::addRow("%d disks 1 to 3", n) << n << 1 << 3;
        QTest::newRow("5 disks 2 to 1") << 5 << 2 << 1;
        QTest::newRow("4 disks 3 to 2") << 4 << 3 << 2;
    }
    void solverIsShortestAndLegal()
    {
        QFETCH(int, disks);
        QFETCH(int, from);
        QFETCH(int, to);
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = disks;
        puzzle.Settings.StartPeg = from;
        puzzle.Settings.EndPeg = to;
        TFakeHost host(puzzle);
        bool sound = true;
        host.AfterMove = [&](int, int) { sound = sound && StacksAreSound(puzzle); };
        Play::StartAutomaticPlay(puzzle, host);
        QVERIFY(sound);
        QCOMPARE(int(host.Moves.size()), (1 << disks) - 1);
        QCOMPARE(puzzle.MoveCount(), (1 << disks) - 1);
        QVERIFY(puzzle.AllDisksOnEndPeg());
    }

    void temporaryPeg_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("third");
        QTest::newRow("1,2") << 1 << 2 << 3;
        QTest::newRow("2,1") << 2 << 1 << 3;
        QTest::newRow("1,3") << 1 << 3 << 2;
        QTest::newRow("3,1") << 3 << 1 << 2;
        QTest::newRow("2,3") << 2 << 3 << 1;
        QTest::newRow("3,2") << 3 << 2 << 1;
    }
    void temporaryPeg()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QTEST(ThirdPeg(a, b), "third");
    }

    void stopDuringThirdMove()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        host.BeforeMove = [&](int, int) {
            if (host.Moves.size() == 2)
                Play::Stop(puzzle, host); // pressed while the third disk is in the air
        };
        Play::StartAutomaticPlay(puzzle, host);
        QCOMPARE(host.Moves.size(), size_t(3));
        QCOMPARE(host.Information, std::vector<std::string>{"The computer completed 3 moves\r\nbefore it was manually stopped!"});
        QCOMPARE(puzzle.State(), TPlayState::Idle);

        // A new start begins again from the restacked tower with the count at 0.
        host.BeforeMove = nullptr;
        host.Moves.clear();
        QString captionAtFirstMove;
        host.BeforeMove = [&](int, int) {
            if (host.Moves.empty())
                captionAtFirstMove = QString::fromStdString(host.Caption);
        };
        Play::StartAutomaticPlay(puzzle, host);
        QCOMPARE(captionAtFirstMove, QStringLiteral("# moves = 0"));
        QCOMPARE(host.Moves.front(), std::make_pair(1, 3));
        QCOMPARE(host.Moves.size(), size_t(7));
        QCOMPARE(host.Information.back(), std::string("The computer used 7 moves\r\nto complete the game with 3 disks!"));
    }

    // A restack in mid-play ends the play as a stop would: the computer
    // moves no disk on the restacked tower, and reports an interruption.
    void restackDuringAutomaticPlay_data()
    {
        QTest::addColumn<bool>("restartNested");
        QTest::newRow("restack") << false;
        QTest::newRow("restack, then a whole nested game") << true;
    }
    void restackDuringAutomaticPlay()
    {
        QFETCH(bool, restartNested);
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        bool restacked = false;
        host.AfterMove = [&](int, int) {
            if (host.Moves.size() != 2 || restacked)
                return;
            restacked = true;
            host.ReInitialize();
            if (restartNested) // the start button shows again after a restack
                Play::StartAutomaticPlay(puzzle, host);
        };
        Play::StartAutomaticPlay(puzzle, host);
        const std::string stopped = "The computer completed " + std::to_string(puzzle.MoveCount())
                                    + " moves\r\nbefore it was manually stopped!";
        if (restartNested) {
            // The stopped game reports first, with its own count (the restack
            // came as its second disk landed, before it was counted), before
            // the game started under it; nothing of it comes after.
            QCOMPARE(host.Moves.size(), size_t(2 + 7));
            QCOMPARE(host.Information,
                     (std::vector<std::string>{"The computer completed 1 moves\r\nbefore it was manually stopped!",
                                               "The computer used 7 moves\r\nto complete the game with 3 disks!"}));
        } else {
            QCOMPARE(host.Moves.size(), size_t(2));
            QCOMPARE(host.Information, std::vector<std::string>{stopped});
        }
        // Either way the board is the one the last game left, untouched since.
        QVERIFY(restartNested ? puzzle.AllDisksOnEndPeg() : puzzle.GetTopDiskOnSpindle(1) == 1);
        QCOMPARE(puzzle.State(), TPlayState::Idle);
    }

    // A press of a peg that is not there does nothing: it neither picks nor
    // puts, and a pick made before stays.
    void pegsThatAreNotThere()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        Press(puzzle, host, {0, 4, -1});
        QVERIFY(puzzle.AwaitingSource());
        Press(puzzle, host, {1, 0, 4});
        QVERIFY(!puzzle.AwaitingSource());
        QCOMPARE(puzzle.SourcePeg(), 1);
        QVERIFY(host.Moves.empty());
        QVERIFY(host.Errors.empty());
        Press(puzzle, host, {3});
        QCOMPARE(host.Moves, (TMoves{{1, 3}}));
    }

    // The window closing under automatic play: the computer moves no more,
    // and there is no one left to report to.
    void closingDuringAutomaticPlay()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        host.AfterMove = [&](int, int) {
            if (host.Moves.size() == 3)
                puzzle.EndPlay(TPlayEnd::Closing);
        };
        Play::StartAutomaticPlay(puzzle, host);
        QCOMPARE(host.Moves.size(), std::size_t(3));
        QVERIFY(host.Information.empty());
        QCOMPARE(puzzle.LastEnd(), TPlayEnd::Closing);
    }

    // A tower the player completes by a pair of presses in the middle of
    // automatic play is won: the play ends, congratulated, and the board
    // shows the buttons of no play.
    void playerWinsDuringAutomaticPlay()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        bool pressed = false;
        host.BeforeMove = [&](int, int) {
            // As the computer's last move is about to start, the player makes it.
            if (host.Moves.size() == 6 && !pressed) {
                pressed = true;
                Press(puzzle, host, {1, 3});
            }
        };
        Play::StartAutomaticPlay(puzzle, host);
        QVERIFY(pressed);
        QVERIFY(puzzle.AllDisksOnEndPeg());
        QCOMPARE(puzzle.LastEnd(), TPlayEnd::Won);
        QCOMPARE(puzzle.State(), TPlayState::Idle);
        QCOMPARE(host.ControlsFor.back(), TPlayState::Idle);
        QCOMPARE(host.Information.front(), Play::CongratulationText(7, 3));
    }

    // The counter's caption with a count given as text: the widest count,
    // or none before the first game.
    void captionWithACountInText()
    {
        QCOMPARE(Play::MovesCaption(std::string("511")), Play::MovesCaption(511));
        QCOMPARE(Play::MovesCaption(std::string()), std::string("# moves = "));
    }

    void refusals_data()
    {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty source") << QList<int>{2, 3} << "There is no source disk!";
        QTest::newRow("same peg") << QList<int>{1, 1} << "The source and destination disks are the same!";
        QTest::newRow("larger onto smaller") << QList<int>{1, 2, 1, 2}
                                             << "The source disk is larger than the destination disk!";
    }
    void refusals()
    {
        QFETCH(QList<int>, presses);
        QFETCH(QString, error);
        TPuzzle puzzle;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        for (int peg : presses)
            Play::PressPegButton(puzzle, host, peg);
        QCOMPARE(host.Errors.size(), size_t(1));
        QCOMPARE(QString::fromStdString(host.Errors[0]), error);
        QVERIFY(puzzle.AwaitingSource()); // the next press picks a source again
        QCOMPARE(puzzle.MoveCount(), int(host.Moves.size()));
    }

    void manualSolveOfThreeDisks()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        QCOMPARE(puzzle.State(), TPlayState::ManualPlay);
        Press(puzzle, host, {1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3});
        QVERIFY(host.Information.empty());
        QCOMPARE(host.Caption, std::string("# moves = 6"));
        Press(puzzle, host, {1, 3});
        QCOMPARE(host.Information,
                 std::vector<std::string>{"Congradulations!  You took 7 moves\r\nto complete the game for 3 disks."});
        QCOMPARE(puzzle.State(), TPlayState::Idle);
        QVERIFY(host.Errors.empty());
        QCOMPARE(host.Status, std::vector<std::string>{"7 moves: the fewest possible."});
    }

    void movesOutsideAPlayModeAreCounted()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Press(puzzle, host, {1, 3, 1, 2});
        QCOMPARE(puzzle.MoveCount(), 2);
        QVERIFY(host.Caption.empty()); // the counter is hidden and left alone
        QCOMPARE(puzzle.State(), TPlayState::Idle);
        // A finish outside a play mode is still congratulated.
        Press(puzzle, host, {3, 2, 1, 3, 2, 1, 2, 3, 1, 3});
        QCOMPARE(host.Information.size(), size_t(1));
        QVERIFY(QString::fromStdString(host.Information[0]).startsWith("Congradulations!  You took 7 moves"));
        // No game was on: nothing to compare with the fewest.
        QVERIFY(host.Status.empty());
    }

    void stopKeepsTheBoard()
    {
        TPuzzle puzzle;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        const int session = puzzle.Session();
        Press(puzzle, host, {1, 2});
        Play::Stop(puzzle, host);
        QVERIFY(puzzle.StopRequested(session));
        QCOMPARE(puzzle.LastEnd(), TPlayEnd::Stopped);
        QCOMPARE(puzzle.MoveCount(), 1);
        QCOMPARE(puzzle.Disks()[1].Peg, 2);
        QCOMPARE(puzzle.State(), TPlayState::Idle);
    }

    // From every position of 3 to 6 disks, to every peg, the shortest
    // solution is as short as a breadth-first search finds, and each of its
    // moves is one the rules of the game allow.
    void shortestSolutionFromAnyPosition_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("target");
        for (int disks = 3; disks <= 6; ++disks)
            for (int target = 1; target <= 3; ++target)
                QTest::addRow("%d disks to peg %d", disks, target) << disks << target;
    }
    void shortestSolutionFromAnyPosition()
    {
        QFETCH(int, disks);
        QFETCH(int, target);
        const std::vector<int> distance = Distances(disks, target);
        for (int state = 0; state < Power3(disks); ++state) {
            const auto pegs = PegsOf(state, disks);
            const std::vector<TSolutionMove> moves = ShortestSolution(pegs, disks, target);
            QCOMPARE(int(moves.size()), distance[std::size_t(state)]);

            TPuzzle puzzle;
            puzzle.Settings.NumberOfDisks = disks;
            puzzle.Settings.EndPeg = target;
            puzzle.Settings.StartPeg = target == 1 ? 2 : 1;
            puzzle.PlacePosition(pegs);
            for (const TSolutionMove &move : moves) {
                QVERIFY2(puzzle.CheckLegalMove(move.From, move.To),
                         TPuzzle::RefusalMessage(puzzle.CheckMove(move.From, move.To)).c_str());
                QCOMPARE(puzzle.LandTopDisk(move.From, move.To), move.Disk);
            }
            QVERIFY(puzzle.AllDisksOnEndPeg());
            QVERIFY(StacksAreSound(puzzle));
        }
    }

    // The computer finishes a manual game from wherever the player left it,
    // in the fewest moves from there, each of them legal, counting on from
    // the player's count, and the game ends as the player's own would.
    void finishFromHere_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("startPeg");
        QTest::addColumn<int>("endPeg");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("from the start") << 3 << 1 << 3 << QList<int>{} << 7
                                        << "7 moves, 7 of them by the computer: the fewest possible.";
        QTest::newRow("the largest tower") << MaxNumberOfDisks << 1 << 3 << QList<int>{} << 511
                                           << "511 moves, 511 of them by the computer: the fewest possible.";
        QTest::newRow("after two best moves") << 3 << 1 << 3 << QList<int>{1, 3, 1, 2} << 7
                                              << "7 moves, 5 of them by the computer: the fewest possible.";
        // Disk 1 reached peg 3 in two moves: one more than it needed.
        QTest::newRow("after a detour") << 3 << 1 << 3 << QList<int>{1, 2, 2, 3} << 8
                                        << "8 moves, 6 of them by the computer: 1 more than the fewest, 7.";
        // A refused pair and a pick left pending change nothing.
        QTest::newRow("refusal and a pick") << 4 << 2 << 1 << QList<int>{2, 3, 3, 3, 2} << 15
                                            << "15 moves, 14 of them by the computer: the fewest possible.";
        // Four disks' tower, the way to the wrong peg.
        QTest::newRow("far off the way") << 5 << 1 << 2 << QList<int>{1, 3, 1, 2, 3, 2, 1, 3} << 35
                                         << "35 moves, 31 of them by the computer: 4 more than the fewest, 31.";
    }
    void finishFromHere()
    {
        QFETCH(int, disks);
        QFETCH(int, startPeg);
        QFETCH(int, endPeg);
        QFETCH(QList<int>, presses);
        QFETCH(int, total);
        QFETCH(QString, verdict);
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = disks;
        puzzle.Settings.StartPeg = startPeg;
        puzzle.Settings.EndPeg = endPeg;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        for (int peg : presses)
            Play::PressPegButton(puzzle, host, peg);
        const int before = puzzle.MoveCount();
        const std::size_t errors = host.Errors.size();
        bool pickCleared = false;
        host.OnEvents = [&] { pickCleared = pickCleared || puzzle.AwaitingSource(); };
        host.AfterMove = [&](int, int) { QVERIFY(StacksAreSound(puzzle)); };

        QVERIFY(!Play::FinishFromHere(puzzle, host));

        QVERIFY(pickCleared);
        QVERIFY(puzzle.AllDisksOnEndPeg());
        QCOMPARE(puzzle.MoveCount(), total);
        QCOMPARE(int(host.Counted.size()), total);
        for (int count = before + 1; count <= total; ++count) {
            const TCountedMove &move = host.Counted[std::size_t(count - 1)];
            QVERIFY(move.BySolver && move.CaptionShown);
            QCOMPARE(move.Count, count);
            QCOMPARE(move.Total, total);
            QCOMPARE(move.LastOfPlay, count == total);
        }
        QCOMPARE(host.Caption, Play::MovesCaption(total));
        QCOMPARE(host.Errors.size(), errors);
        QCOMPARE(host.Status, std::vector<std::string>{verdict.toStdString()});
        // The computer made some of the moves: the box says who moved.
        QCOMPARE(host.Information, std::vector<std::string>{Play::SharedWinText(total, total - before, disks)});
        QCOMPARE(puzzle.State(), TPlayState::Idle);
        QCOMPARE(puzzle.LastEnd(), TPlayEnd::Won);
        QVERIFY(!puzzle.Finishing());
    }

    // What ends a finish before its end: a stop hands the game back to the
    // player, who plays on from there; a restack ends the game, and so does
    // a new game started meanwhile. A stop while the last disk is in the
    // air still wins the game. A peg pressed while the computer finishes is
    // ignored.
    void finishCutShort_data()
    {
        QTest::addColumn<int>("atMove");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("count");
        QTest::newRow("stop") << 5 << "stop" << int(TPlayState::ManualPlay) << 5;
        QTest::newRow("stop in the last move") << 7 << "stop" << int(TPlayState::Idle) << 7;
        // The first stop ends the finish, the second the game.
        QTest::newRow("stop, then stop the play") << 5 << "stop twice" << int(TPlayState::Idle) << 5;
        QTest::newRow("restack") << 3 << "restack" << int(TPlayState::Idle) << 2;
        QTest::newRow("new game") << 3 << "new game" << int(TPlayState::ManualPlay) << 0;
    }
    void finishCutShort()
    {
        QFETCH(int, atMove);
        QFETCH(QString, cut);
        QFETCH(int, state);
        QFETCH(int, count);
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        Press(puzzle, host, {1, 3, 1, 2});
        // Called as the disk of move `atMove` flies, as a click would be.
        host.BeforeMove = [&](int, int) {
            Play::PressPegButton(puzzle, host, 1);
            if (puzzle.MoveCount() + 1 != atMove)
                return;
            if (cut == "restack")
                host.ReInitialize();
            else if (cut == "new game")
                Play::StartManualPlay(puzzle, host);
            else
                Play::Stop(puzzle, host);
            if (cut == "stop twice")
                Play::Stop(puzzle, host);
        };

        const bool handedBack = Play::FinishFromHere(puzzle, host);

        const bool stopped = cut.startsWith("stop");
        QCOMPARE(handedBack, stopped && state == int(TPlayState::ManualPlay));
        QCOMPARE(int(puzzle.State()), state);
        QVERIFY(!puzzle.Finishing());
        QVERIFY(puzzle.AwaitingSource());
        QCOMPARE(puzzle.MoveCount(), count);
        QCOMPARE(int(host.Moves.size()), stopped ? count : 2);
        if (stopped)
            QVERIFY(host.Counted.back().LastOfPlay);
        const bool won = puzzle.LastEnd() == TPlayEnd::Won;
        QCOMPARE(won, count == 7);
        QCOMPARE(host.Information.size(), std::size_t(won ? 1 : 0));
        QCOMPARE(host.Status.size(), std::size_t(won ? 1 : 0));
        if (!handedBack)
            return;
        // The player plays on and wins: the computer's moves count as
        // theirs.
        host.BeforeMove = nullptr;
        Press(puzzle, host, {2, 3, 1, 3});
        QCOMPARE(host.Information, std::vector<std::string>{Play::SharedWinText(7, 3, 3)});
        QCOMPARE(host.Status, std::vector<std::string>{"7 moves, 3 of them by the computer: the fewest possible."});
    }

    // Only a manual game is finished: outside one nothing moves, and a
    // pick made there stays.
    void finishOutsideManualPlay()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Press(puzzle, host, {1, 3, 2});
        QVERIFY(!Play::FinishFromHere(puzzle, host));
        QCOMPARE(host.Moves.size(), std::size_t(1));
        QVERIFY(!puzzle.Finishing());
        QVERIFY(!puzzle.AwaitingSource());
        QCOMPARE(puzzle.SourcePeg(), 2);
    }

    void manualStartDiscardsAHalfMove()
    {
        TPuzzle puzzle;
        TFakeHost host(puzzle);
        Press(puzzle, host, {1});
        QVERIFY(!puzzle.AwaitingSource());
        Play::StartManualPlay(puzzle, host);
        QVERIFY(puzzle.AwaitingSource());
        QCOMPARE(puzzle.MoveCount(), 0);
        QCOMPARE(host.Caption, std::string("# moves = 0"));
    }
};

QTEST_APPLESS_MAIN(TestPlay)
#include "tst_play.moc"
