// SPDX-License-Identifier: GPL-3.0-or-later
//
// The puzzle state on its own: stacking, the top of a peg, legality, and the
// board arithmetic.
#include <QtTest>

#include "puzzle/boarddescription.h"
#include "puzzle/puzzle.h"

class TestPuzzle : public QObject {
    Q_OBJECT
private slots:
    void defaults()
    {
        const TPuzzle puzzle;
        QCOMPARE(puzzle.StartPeg, 1);
        QCOMPARE(puzzle.EndPeg, 3);
        QCOMPARE(puzzle.NumberOfDisks, 9);
        QCOMPARE(puzzle.TimeDelay, 10);
        QCOMPARE(puzzle.PegGap, 10);
        QCOMPARE(puzzle.LevelHeight, 20);
        QVERIFY(puzzle.FirstShow);
        QVERIFY(puzzle.AwaitingSource);
        QVERIFY(!puzzle.StopRequested);
        QCOMPARE(puzzle.MoveCount, 0);
    }

    void stackDisks_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("startPeg");
        QTest::newRow("defaults: nine on peg 1") << 9 << 1;
        QTest::newRow("three on peg 2") << 3 << 2;
        QTest::newRow("five on peg 3") << 5 << 3;
    }
    void stackDisks()
    {
        QFETCH(int, disks);
        QFETCH(int, startPeg);
        TPuzzle puzzle;
        // Leftovers of an earlier game must not survive a restack.
        for (TDiskType &disk : puzzle.Disks)
            disk = {nullptr, 2, 7};
        puzzle.NumberOfDisks = disks;
        puzzle.StartPeg = startPeg;
        puzzle.StackDisks();
        for (int i = 1; i <= 9; ++i) {
            const bool inPlay = i <= disks;
            QCOMPARE(puzzle.Disks[i].Peg, inPlay ? startPeg : 0);
            QCOMPARE(puzzle.Disks[i].Level, inPlay ? disks - i + 1 : 0);
        }
    }

    void topDisk()
    {
        TPuzzle puzzle;
        puzzle.StackDisks();
        QCOMPARE(puzzle.GetTopDiskOnSpindle(1), 1);
        QCOMPARE(puzzle.GetTopDiskOnSpindle(2), 0);

        for (TDiskType &disk : puzzle.Disks)
            disk.Peg = 0;
        puzzle.Disks[7] = {nullptr, 3, 1};
        puzzle.Disks[4] = {nullptr, 3, 2};
        QCOMPARE(puzzle.GetTopDiskOnSpindle(3), 4);
        QCOMPARE(puzzle.DestinationLevel(3), 3);
        QCOMPARE(puzzle.DestinationLevel(1), 1);
    }

    void checkLegalMove_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("legal");
        QTest::addColumn<QString>("message");
        // Board: disks 3..9 on peg 1, disks 1 and 2 on peg 2, peg 3 empty.
        QTest::newRow("empty source") << 3 << 1 << false << "There is no source disk!";
        QTest::newRow("same peg") << 1 << 1 << false << "The source and destination disks are the same!";
        QTest::newRow("larger onto smaller") << 1 << 2 << false
                                             << "The source disk is larger than the destination disk!";
        QTest::newRow("smaller onto larger") << 2 << 1 << true << "";
        QTest::newRow("onto an empty peg") << 1 << 3 << true << "";
    }
    void checkLegalMove()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, legal);
        QFETCH(QString, message);
        TPuzzle puzzle;
        puzzle.StackDisks();
        puzzle.Disks[2] = {nullptr, 2, 1};
        puzzle.Disks[1] = {nullptr, 2, 2};
        QCOMPARE(puzzle.CheckLegalMove(from, to), legal);
        QCOMPARE(QString::fromStdString(puzzle.IllegalMoveMessage), message);
    }

    void layoutArithmetic_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("areaWidth");
        QTest::addColumn<int>("widthStep");
        QTest::addColumn<QList<int>>("centres");
        QTest::newRow("designed width") << 636 << 192 << 20 << QList<int>{106, 308, 510};
        QTest::newRow("wider") << 936 << 292 << 32 << QList<int>{156, 458, 760};
        QTest::newRow("odd width") << 637 << 192 << 20 << QList<int>{106, 308, 510};
    }
    void layoutArithmetic()
    {
        QFETCH(int, width);
        QFETCH(int, areaWidth);
        QFETCH(int, widthStep);
        QFETCH(QList<int>, centres);
        TPuzzle puzzle;
        puzzle.CalculateAreaWidths(width);
        QCOMPARE(puzzle.PegAreaWidth, areaWidth);
        QCOMPARE(puzzle.DiskWidthStep, widthStep);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(puzzle.PegCentre(k), centres[k - 1]);
        QCOMPARE(puzzle.DiskTop(215, 1), 195);
        QCOMPARE(puzzle.DiskLeft(1, 9 * widthStep), centres[0] - 9 * widthStep / 2);
    }

    void playStates()
    {
        TPuzzle puzzle;
        QVERIFY(!puzzle.IsPlayModeActive());
        puzzle.SetPlayState(TPlayState::AutomaticPlay);
        QCOMPARE(puzzle.Controls, (TPlayControls{false, true, false, false, true}));
        QVERIFY(puzzle.IsPlayModeActive());
        puzzle.SetPlayState(TPlayState::ManualPlay);
        QCOMPARE(puzzle.Controls, (TPlayControls{false, false, false, true, true}));
        QVERIFY(puzzle.IsPlayModeActive());
        puzzle.SetPlayState(TPlayState::Idle);
        QCOMPARE(puzzle.Controls, TPlayControls{});
        QVERIFY(!puzzle.IsPlayModeActive());
    }

    // The board in words for a screen reader, bottom to top on each peg.
    void boardInWords_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<int>>("pegs"); // peg of disk 1, 2, ...; empty: the stacked tower
        QTest::addColumn<QString>("words");
        QTest::newRow("defaults") << 9 << 1 << 3 << QList<int>{}
                                  << "Peg 1, start: disks 9 to 1. Peg 2: empty. Peg 3, end: empty.";
        QTest::newRow("three disks from peg 2 to 1") << 3 << 2 << 1 << QList<int>{}
                                                     << "Peg 1, end: empty. Peg 2, start: disks 3 to 1. Peg 3: empty.";
        QTest::newRow("mid-game") << 9 << 1 << 3 << QList<int>{3, 2, 1, 1, 2, 1, 1, 1, 1}
                                  << "Peg 1, start: disks 9 to 6, 4 and 3. Peg 2: disks 5 and 2. Peg 3, end: disk 1.";
        QTest::newRow("gaps") << 9 << 1 << 3 << QList<int>{1, 2, 1, 2, 1, 2, 3, 3, 1}
                              << "Peg 1, start: disks 9, 5, 3 and 1. Peg 2: disks 6, 4 and 2. Peg 3, end: disks 8 and 7.";
    }
    void boardInWords()
    {
        QFETCH(int, disks);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QList<int>, pegs);
        TPuzzle puzzle;
        puzzle.NumberOfDisks = disks;
        puzzle.StartPeg = start;
        puzzle.EndPeg = end;
        puzzle.StackDisks();
        // Lay the disks out largest first, each on top of its peg.
        std::array<int, 4> height{};
        for (int i = int(pegs.size()); i >= 1; --i)
            puzzle.Disks[i] = {nullptr, pegs[i - 1], ++height[pegs[i - 1]]};
        QTEST(QString::fromStdString(DescribeBoard(puzzle)), "words");
        QCOMPARE(DescribeDisk(puzzle, 9), disks == 3 ? std::string("out of play") : std::string("peg 1, level 1"));
    }
};

QTEST_APPLESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
