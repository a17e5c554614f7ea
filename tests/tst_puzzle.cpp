// SPDX-License-Identifier: GPL-3.0-or-later
//
// The puzzle state on its own: stacking, the top of a peg, legality, and the
// board arithmetic.
#include <QtTest>

#include "puzzle/boarddescription.h"
#include "puzzle/puzzle.h"
#include "puzzle/translation.h"

class TestPuzzle : public QObject {
    Q_OBJECT
private slots:
    void defaults()
    {
        const TPuzzle puzzle;
        QCOMPARE(puzzle.Settings.StartPeg, 1);
        QCOMPARE(puzzle.Settings.EndPeg, 3);
        QCOMPARE(puzzle.Settings.NumberOfDisks, 9);
        QCOMPARE(puzzle.Settings.TimeDelay, 10);
        QCOMPARE(puzzle.State(), TPlayState::Idle);
        QVERIFY(puzzle.AwaitingSource());
        QCOMPARE(puzzle.LastEnd(), TPlayEnd::None);
        QCOMPARE(puzzle.MoveCount(), 0);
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
        std::array<int, MaxNumberOfDisks + 1> onPeg2;
        onPeg2.fill(2);
        puzzle.PlacePosition(onPeg2);
        puzzle.Settings.NumberOfDisks = disks;
        puzzle.Settings.StartPeg = startPeg;
        puzzle.StackDisks();
        for (int i = 1; i <= 9; ++i) {
            const bool inPlay = i <= disks;
            QCOMPARE(puzzle.Disks()[i].Peg, inPlay ? startPeg : 0);
            QCOMPARE(puzzle.Disks()[i].Level, inPlay ? disks - i + 1 : 0);
        }
    }

    void topDisk()
    {
        TPuzzle puzzle;
        puzzle.StackDisks();
        QCOMPARE(puzzle.GetTopDiskOnSpindle(1), 1);
        QCOMPARE(puzzle.GetTopDiskOnSpindle(2), 0);

        // Disks 7 and 4 on peg 3, the rest out of play.
        std::array<int, MaxNumberOfDisks + 1> pegs{};
        pegs[7] = pegs[4] = 3;
        puzzle.PlacePosition(pegs);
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
        std::array<int, MaxNumberOfDisks + 1> pegs;
        pegs.fill(1);
        pegs[1] = pegs[2] = 2;
        puzzle.PlacePosition(pegs);
        QCOMPARE(puzzle.CheckLegalMove(from, to), legal);
        QCOMPARE(QString::fromStdString(TPuzzle::RefusalMessage(puzzle.CheckMove(from, to))), message);
    }

    // A session ends once, for one reason; whatever was begun for it sees
    // it ended, also when a new one has opened since.
    void playSessions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("stateAfter");
        const int automatic = int(TPlayState::AutomaticPlay), manual = int(TPlayState::ManualPlay);
        const int idle = int(TPlayState::Idle);
        QTest::newRow("automatic finished") << automatic << int(TPlayEnd::Finished) << int(TPlayState::Reporting);
        QTest::newRow("automatic stopped") << automatic << int(TPlayEnd::Stopped) << idle;
        QTest::newRow("automatic restacked") << automatic << int(TPlayEnd::Restacked) << idle;
        QTest::newRow("automatic won by hand") << automatic << int(TPlayEnd::Won) << idle;
        QTest::newRow("manual won") << manual << int(TPlayEnd::Won) << idle;
        QTest::newRow("manual closing") << manual << int(TPlayEnd::Closing) << idle;
    }
    void playSessions()
    {
        QFETCH(int, mode);
        QFETCH(int, end);
        QFETCH(int, stateAfter);
        TPuzzle puzzle;
        QVERIFY(!puzzle.IsPlayModeActive());
        const int session = puzzle.OpenPlay(TPlayState(mode));
        QVERIFY(puzzle.IsPlayModeActive());
        QVERIFY(!puzzle.StopRequested(session));
        puzzle.EndPlay(TPlayEnd(end));
        QVERIFY(puzzle.StopRequested(session));
        QCOMPARE(int(puzzle.LastEnd()), end);
        QCOMPARE(int(puzzle.State()), stateAfter);
        // A second end of an ended session changes nothing of its reason.
        puzzle.EndPlay(TPlayEnd::Stopped);
        QCOMPARE(int(puzzle.LastEnd()), end);
        QCOMPARE(puzzle.State(), TPlayState::Idle);
        // A new session does not revive the old one.
        const int next = puzzle.OpenPlay(TPlayState::ManualPlay);
        QVERIFY(next != session);
        QVERIFY(puzzle.StopRequested(session));
        QVERIFY(!puzzle.StopRequested(next));
    }

    // A restack ends a game in progress, and every move begun before it.
    void restack_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("end");
        QTest::newRow("idle") << int(TPlayState::Idle) << int(TPlayEnd::None);
        QTest::newRow("manual play") << int(TPlayState::ManualPlay) << int(TPlayEnd::Restacked);
        QTest::newRow("automatic play") << int(TPlayState::AutomaticPlay) << int(TPlayEnd::Restacked);
    }
    void restack()
    {
        QFETCH(int, state);
        QFETCH(int, end);
        TPuzzle puzzle;
        puzzle.StackDisks();
        puzzle.LandTopDisk(1, 2);
        if (TPlayState(state) != TPlayState::Idle)
            puzzle.OpenPlay(TPlayState(state));
        puzzle.PickSource(2);
        const int stacking = puzzle.Stacking();
        puzzle.Restack();
        QVERIFY(puzzle.Stacking() != stacking);
        QCOMPARE(puzzle.State(), TPlayState::Idle);
        QCOMPARE(int(puzzle.LastEnd()), end);
        QVERIFY(puzzle.AwaitingSource());
        QCOMPARE(puzzle.Disks()[1].Peg, 1);
    }

    // Landing: the top disk goes one above the smallest disk of the
    // destination, never past the top level; a disk out of play stays out.
    void landing()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 5;
        puzzle.StackDisks();
        QCOMPARE(puzzle.LandTopDisk(1, 3), 1);
        QCOMPARE(puzzle.Disks()[1].Peg, 3);
        QCOMPARE(puzzle.Disks()[1].Level, 1);
        QCOMPARE(puzzle.LandTopDisk(1, 3), 2); // larger onto smaller: no legality check here
        QCOMPARE(puzzle.Disks()[2].Level, 2);
        QCOMPARE(puzzle.LandTopDisk(2, 1), 0);
        // Fewer disks were chosen while disk 5 was in the air.
        puzzle.Settings.NumberOfDisks = 4;
        puzzle.LandDisk(5, 2, 1);
        QCOMPARE(puzzle.Disks()[5].Peg, 1);
        // No disk is sent past the top level, not even onto all nine.
        puzzle.Settings.NumberOfDisks = MaxNumberOfDisks;
        std::array<int, MaxNumberOfDisks + 1> onPeg2;
        onPeg2.fill(2);
        puzzle.PlacePosition(onPeg2);
        QCOMPARE(puzzle.DestinationLevel(2), MaxNumberOfDisks);
    }

    // A disk in the air is recorded where it will rest: the position every
    // rule sees is the one once it has landed. A move must wait when it
    // takes that disk, or puts a disk on the peg it is bound for; the game
    // is not won while it flies; a restack brings it down.
    void diskInTheAir_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<bool>("legal");
        // Disk 1 flies from peg 1 to peg 3; disks 2 and 3 stay on peg 1.
        QTest::newRow("the disk in the air, on") << 3 << 2 << true << true;
        QTest::newRow("onto the peg it is bound for") << 1 << 3 << true << false;
        QTest::newRow("the next disk of its old peg, elsewhere") << 1 << 2 << false << true;
        QTest::newRow("from an empty peg to its peg") << 2 << 3 << true << false;
        QTest::newRow("from an empty peg elsewhere") << 2 << 1 << false << false;
    }
    void diskInTheAir()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, waits);
        QFETCH(bool, legal);
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        puzzle.StackDisks();
        QCOMPARE(puzzle.TakeOff(1, 3), 1);
        QVERIFY(puzzle.InTheAir(1) && puzzle.AnyInTheAir());
        QCOMPARE(puzzle.Disks()[1].Peg, 3);
        QCOMPARE(puzzle.TakeOff(1, 2), 0); // it is in the air already
        QCOMPARE(puzzle.MustWaitForLanding(from, to), waits);
        QCOMPARE(puzzle.CheckLegalMove(from, to), legal);
        // Landed, nothing waits.
        puzzle.Touchdown(1);
        QVERIFY(!puzzle.AnyInTheAir());
        QVERIFY(!puzzle.MustWaitForLanding(from, to));
    }

    void noWinWhileADiskFlies()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        puzzle.PlacePosition({0, 2, 3, 3});
        QCOMPARE(puzzle.TakeOff(1, 3), 3);
        QVERIFY(!puzzle.AllDisksOnEndPeg());
        puzzle.Restack();
        QVERIFY(!puzzle.AnyInTheAir());
        QCOMPARE(puzzle.TakeOff(4, 2), 0); // out of play
    }

    // A position set up disk by disk: the disks in play stacked on the pegs
    // given, largest at the bottom; a disk past the number in play, or given
    // no peg, is out of play.
    void placePosition_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<QList<int>>("pegs"); // disks 1 to 9
        QTest::addColumn<QString>("placed");  // disk:peg/level, out of play left out
        QTest::newRow("three of nine given") << 3 << QList<int>{1, 1, 2, 3, 3, 3, 3, 3, 3} << "1:1/2 2:1/1 3:2/1";
        QTest::newRow("no peg, or no such peg") << 4 << QList<int>{3, 0, 3, 4, 1, 1, 1, 1, 1} << "1:3/2 3:3/1";
        QTest::newRow("all nine") << 9 << QList<int>{2, 1, 2, 1, 2, 1, 2, 1, 3}
                                  << "1:2/4 2:1/4 3:2/3 4:1/3 5:2/2 6:1/2 7:2/1 8:1/1 9:3/1";
    }
    void placePosition()
    {
        QFETCH(int, disks);
        QFETCH(QList<int>, pegs);
        QFETCH(QString, placed);
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = disks;
        std::array<int, MaxNumberOfDisks + 1> given{};
        for (int d = 1; d <= MaxNumberOfDisks; ++d)
            given[d] = pegs[d - 1];
        puzzle.PlacePosition(given);
        QStringList shown;
        for (int d = 1; d <= MaxNumberOfDisks; ++d) {
            const TDiskType &record = puzzle.Disks()[d];
            if (record.Peg != 0 || record.Level != 0)
                shown << QStringLiteral("%1:%2/%3").arg(d).arg(record.Peg).arg(record.Level);
        }
        QCOMPARE(shown.join(u' '), placed);
    }

    // With nine disks the largest counts like any other: a move onto the
    // peg it flies to waits, and the game is not won while it stands apart.
    void largestOfNine()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 9;
        puzzle.Settings.EndPeg = 3;
        std::array<int, MaxNumberOfDisks + 1> pegs{};
        pegs.fill(3);
        pegs[9] = 1;
        puzzle.PlacePosition(pegs);
        QVERIFY(!puzzle.AllDisksOnEndPeg());
        pegs.fill(2);
        pegs[9] = 1;
        puzzle.PlacePosition(pegs);
        QCOMPARE(puzzle.TakeOff(9, 3), 1);
        QVERIFY(puzzle.MustWaitForLanding(2, 3));
        QVERIFY(puzzle.CheckLegalMove(2, 3));
        puzzle.Touchdown(9);
        QVERIFY(!puzzle.MustWaitForLanding(2, 3));
    }

    // The counter's name in English words, singular for one move.
    void countInWords_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("words");
        QTest::newRow("none") << 0 << "0 moves";
        QTest::newRow("one") << 1 << "1 move";
        QTest::newRow("two") << 2 << "2 moves";
        QTest::newRow("eleven") << 11 << "11 moves";
    }
    void countInWords()
    {
        QFETCH(int, count);
        QTEST(QString::fromStdString(DescribeCount(count)), "words");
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
        puzzle.Settings.NumberOfDisks = disks;
        puzzle.Settings.StartPeg = start;
        puzzle.Settings.EndPeg = end;
        puzzle.StackDisks();
        if (!pegs.isEmpty()) {
            std::array<int, MaxNumberOfDisks + 1> position{};
            std::copy(pegs.begin(), pegs.end(), position.begin() + 1);
            puzzle.PlacePosition(position);
        }
        QTEST(QString::fromStdString(DescribeBoard(puzzle)), "words");
        QCOMPARE(DescribeDisk(puzzle, 9), disks == 3 ? std::string("out of play") : std::string("peg 1, level 1"));
    }

    // The core's texts are filled in one pass: an argument is never read
    // as a placeholder itself.
    void fillPlaceholders_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("text");
        QTest::newRow("in order") << "%1 and %2" << QStringList{"a", "b"} << "a and b";
        QTest::newRow("reordered") << "%2, %1" << QStringList{"a", "b"} << "b, a";
        QTest::newRow("twice") << "%1%1" << QStringList{"x"} << "xx";
        QTest::newRow("argument holds a marker") << "%1 and %2" << QStringList{"a%2", "b"} << "a%2 and b";
        QTest::newRow("no such argument") << "%1 of %3" << QStringList{"a"} << "a of %3";
        QTest::newRow("lone percent") << "100% of %1" << QStringList{"it"} << "100% of it";
        QTest::newRow("marker at the end") << "%" << QStringList{"a"} << "%";
    }
    void fillPlaceholders()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, args);
        std::vector<std::string> values;
        for (const QString &arg : args)
            values.push_back(arg.toStdString());
        QTEST(QString::fromStdString(Translation::Arg(pattern.toStdString(), values)), "text");
    }

    // Without a translator the English source stands, with the count in
    // place of %n; a translator's text replaces it, and where it has none
    // the source stands again.
    void translateThroughTheInstalledTranslator()
    {
        QCOMPARE(Translation::Translate("Play", "took %n moves", nullptr, 7), std::string("took 7 moves"));
        Translation::Install([](const char *, const char *source, const char *, int n) {
            return std::string(source) == "took %n moves" ? std::string(n == 1 ? "%n Zug" : "%n Z\xc3\xbcge")
                                                          : std::string();
        });
        QCOMPARE(Translation::Translate("Play", "took %n moves", nullptr, 1), std::string("1 Zug"));
        QCOMPARE(Translation::Translate("Play", "took %n moves", nullptr, 5), std::string("5 Z\xc3\xbcge"));
        QCOMPARE(Translation::Translate("Play", "Peg %1"), std::string("Peg %1"));
        Translation::Install({});
        QCOMPARE(Translation::Translate("Play", "took %n moves", nullptr, 1), std::string("took 1 moves"));
    }
};

QTEST_APPLESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
