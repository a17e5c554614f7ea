// SPDX-License-Identifier: GPL-3.0-or-later
// Manual and automatic play on a board without a window.
#include <QtTest>

#include "boardchecks.h"
#include "fakehost.h"
#include "puzzle/play.h"

using TMoves = std::vector<std::pair<int, int>>;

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
        QTEST(Play::CalculateTemporaryPegNumber(a, b), "third");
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
            QCOMPARE(host.Moves.size(), size_t(2 + 7));
            QCOMPARE(host.Information,
                     (std::vector<std::string>{"The computer used 7 moves\r\nto complete the game with 3 disks!", stopped}));
        } else {
            QCOMPARE(host.Moves.size(), size_t(2));
            QCOMPARE(host.Information, std::vector<std::string>{stopped});
        }
        // Either way the board is the one the last game left, untouched since.
        QVERIFY(restartNested ? puzzle.AllDisksOnEndPeg() : puzzle.GetTopDiskOnSpindle(1) == 1);
        QCOMPARE(puzzle.State(), TPlayState::Idle);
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
