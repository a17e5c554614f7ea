// SPDX-License-Identifier: GPL-3.0-or-later
// Moves taken back and made again, the game's clock and scrambled towers,
// on a board without a window.
#include <QtTest>

#include "boardchecks.h"
#include "breadthfirst.h"
#include "fakehost.h"
#include "puzzle/movehistory.h"
#include "puzzle/play.h"
#include "puzzle/playclock.h"
#include "puzzle/scramble.h"
#include "puzzle/shortestsolution.h"

using TMoves = std::vector<std::pair<int, int>>;

namespace {

void Press(TPuzzle &puzzle, TFakeHost &host, std::initializer_list<int> pegs)
{
    for (int peg : pegs)
        Play::PressPegButton(puzzle, host, peg);
}

std::array<int, MaxNumberOfDisks + 1> PegsOfDisks(const TPuzzle &puzzle)
{
    std::array<int, MaxNumberOfDisks + 1> pegs{};
    for (int d = 1; d <= MaxNumberOfDisks; ++d)
        pegs[d] = puzzle.Disks()[d].Peg;
    return pegs;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private slots:
    // Moves taken back go back by the way they came, latest first, each
    // counted down and heard as such; made again, they go forward in order.
    void takeBackAndRedo()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        Press(puzzle, host, {1, 3, 1, 2});
        const auto afterTwo = PegsOfDisks(puzzle);

        QVERIFY(Play::TakeBackMove(puzzle, host));
        QCOMPARE(host.Moves.back(), std::make_pair(2, 1));
        QCOMPARE(puzzle.MoveCount(), 1);
        QCOMPARE(host.Counted.back().By, TMover::TakeBack);
        QCOMPARE(host.Counted.back().Disk, 2);
        QCOMPARE(host.Caption, std::string("# moves = 1"));

        QVERIFY(Play::TakeBackMove(puzzle, host));
        QCOMPARE(host.Moves.back(), std::make_pair(3, 1));
        QCOMPARE(puzzle.MoveCount(), 0);
        QVERIFY(!Play::TakeBackMove(puzzle, host));
        for (int d = 1; d <= 3; ++d)
            QCOMPARE(puzzle.Disks()[d].Peg, 1);

        QVERIFY(Play::RedoMove(puzzle, host));
        QVERIFY(Play::RedoMove(puzzle, host));
        QCOMPARE(host.Counted.back().By, TMover::Redo);
        QCOMPARE(PegsOfDisks(puzzle), afterTwo);
        QCOMPARE(puzzle.MoveCount(), 2);
        QVERIFY(!Play::RedoMove(puzzle, host));

        // A new move: what was taken back cannot be made again.
        QVERIFY(Play::TakeBackMove(puzzle, host));
        Press(puzzle, host, {3, 2});
        QVERIFY(!Play::RedoMove(puzzle, host));
        QCOMPARE(puzzle.MoveCount(), 2);
        QVERIFY(StacksAreSound(puzzle));
    }

    // The computer's moves of a finish that was stopped are taken back as
    // the computer's: the verdict counts them no more.
    void computersMovesTakenBackAfterAStoppedFinish()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        Press(puzzle, host, {1, 3});
        host.AfterMove = [&](int, int) {
            // The computer's second move has left (and, on this board, landed).
            if (puzzle.ComputerMoveCount() == 2 && puzzle.Finishing())
                host.OnEvents = [&] { Play::Stop(puzzle, host); };
        };
        QVERIFY(Play::FinishFromHere(puzzle, host));
        host.AfterMove = nullptr;
        host.OnEvents = nullptr;
        QCOMPARE(puzzle.MoveCount(), 3);
        QCOMPARE(puzzle.ComputerMoveCount(), 2);
        QVERIFY(Play::TakeBackMove(puzzle, host));
        QVERIFY(Play::TakeBackMove(puzzle, host));
        QCOMPARE(puzzle.ComputerMoveCount(), 0);
        QCOMPARE(puzzle.MoveCount(), 1);
        // Made again, they are the computer's again.
        QVERIFY(Play::RedoMove(puzzle, host));
        QCOMPARE(puzzle.ComputerMoveCount(), 1);
        QVERIFY(!Play::FinishFromHere(puzzle, host));
        QCOMPARE(host.Status,
                 std::vector<std::string>{"7 moves, 1 taken back, 6 of them by the computer: as many as the fewest."});
    }

    // Nothing is taken back or made again outside the player's game, nor
    // while the computer finishes it; a won game stands.
    void onlyInManualPlay_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("stopped") << "stopped";
        QTest::newRow("restacked") << "restacked";
        QTest::newRow("won") << "won";
        QTest::newRow("finishing") << "finishing";
        QTest::newRow("automatic play") << "automatic";
    }
    void onlyInManualPlay()
    {
        QFETCH(QString, when);
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 3;
        TFakeHost host(puzzle);
        Play::StartManualPlay(puzzle, host);
        Press(puzzle, host, {1, 3, 1, 2, 3, 2});
        QVERIFY(Play::TakeBackMove(puzzle, host));
        bool tookBack = true;
        bool redid = true;
        if (when == "stopped") {
            Play::Stop(puzzle, host);
        } else if (when == "restacked") {
            host.ReInitialize();
        } else if (when == "won") {
            Press(puzzle, host, {3, 2, 1, 3, 2, 1, 2, 3, 1, 3});
            QCOMPARE(puzzle.LastEnd(), TPlayEnd::Won);
        } else if (when == "finishing") {
            host.OnEvents = [&] {
                if (puzzle.Finishing() && puzzle.ComputerMoveCount() == 1) {
                    tookBack = Play::TakeBackMove(puzzle, host);
                    redid = Play::RedoMove(puzzle, host);
                    Play::Stop(puzzle, host);
                }
            };
            Play::FinishFromHere(puzzle, host);
        } else {
            host.OnEvents = [&] {
                if (puzzle.State() == TPlayState::AutomaticPlay && puzzle.MoveCount() == 2) {
                    tookBack = Play::TakeBackMove(puzzle, host);
                    redid = Play::RedoMove(puzzle, host);
                }
            };
            Play::StartAutomaticPlay(puzzle, host);
        }
        const int count = puzzle.MoveCount();
        const auto pegs = PegsOfDisks(puzzle);
        tookBack = tookBack && Play::TakeBackMove(puzzle, host);
        redid = redid && Play::RedoMove(puzzle, host);
        QVERIFY(!tookBack);
        QVERIFY(!redid);
        QCOMPARE(puzzle.MoveCount(), count);
        QCOMPARE(PegsOfDisks(puzzle), pegs);
    }

    // The history at rest: a take-back pops the last move and hands back its
    // reverse, a redo pushes it again; each keeps whose move it was, and the
    // verdict reads the moves that stand, the computer's and those taken
    // back. A new move ends what could be made again.
    void historyTakesBackAndRedoes()
    {
        TMoveHistory history;
        QVERIFY(!history.TakeBack());
        history.Record({1, 1, 3, TMover::Player});
        history.Record({2, 1, 2, TMover::Computer});
        QCOMPARE(history.Standing(), 2);
        QCOMPARE(history.ByComputer(), 1);

        QCOMPARE(*history.TakeBack(), (THistoryMove{2, 2, 1, TMover::TakeBack, TMover::Computer}));
        QCOMPARE(*history.TakeBack(), (THistoryMove{1, 3, 1, TMover::TakeBack, TMover::Player}));
        QVERIFY(!history.TakeBack());
        QCOMPARE(history.Standing(), 0);
        QCOMPARE(history.ByComputer(), 0);
        QCOMPARE(history.TakenBack(), 2);

        QCOMPARE(*history.Redo(), (THistoryMove{1, 1, 3, TMover::Redo, TMover::Player}));
        QCOMPARE(history.TakenBack(), 1);
        QCOMPARE(history.Standing(), 1);
        // A new move: the move still taken back stays so, for good.
        history.Record({1, 3, 2, TMover::Player});
        QVERIFY(!history.Redo());
        QCOMPARE(history.TakenBack(), 1);
        QCOMPARE(history.Standing(), 2);
        QVERIFY(history.TakeBack());
        history.Clear();
        QCOMPARE(history.TakenBack(), 0);
        QCOMPARE(history.Standing(), 0);
        QVERIFY(!history.Redo());
    }

    // The clock counts from the first move while the game is in sight, and
    // stops for good at its end; across a wrap of the counter too.
    void playClock_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::newRow("from 0") << quint32(0);
        QTest::newRow("across the wrap") << quint32(0xFFFFFFFFu - 30000u);
    }
    void playClock()
    {
        QFETCH(quint32, start);
        TPlayClock clock;
        QVERIFY(!clock.Started());
        QCOMPARE(clock.Seconds(start + 5000), 0);
        clock.Start(start);
        clock.Start(start + 9000); // started already
        QCOMPARE(clock.Seconds(start + 45999), 45);
        clock.SetHidden(true, start + 50000);
        QCOMPARE(clock.Seconds(start + 900000), 50);
        clock.SetHidden(false, start + 900000);
        QCOMPARE(clock.Seconds(start + 917000), 67);
        clock.Stop(start + 917500);
        QVERIFY(!clock.Running());
        QCOMPARE(clock.Seconds(start + 2000000), 67);
        clock.Start(start + 2000000); // stopped for good until a new game
        QCOMPARE(clock.Seconds(start + 3000000), 67);
        clock.Reset();
        QCOMPARE(clock.Seconds(start + 3000000), 0);
    }

    void clockTexts_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("computer");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("takenBack");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("more") << 9 << 0 << 67 << 0 << "9 moves in 1:07: 2 more than the fewest, 7.";
        QTest::newRow("fewest") << 7 << 0 << 5 << 0 << "7 moves in 0:05: the fewest possible.";
        QTest::newRow("finished") << 7 << 3 << 600 << 0 << "7 moves in 10:00, 3 of them by the computer: the fewest possible.";
        QTest::newRow("finished, more")
            << 8 << 6 << 3727 << 0 << "8 moves in 1:02:07, 6 of them by the computer: 1 more than the fewest, 7.";
        QTest::newRow("untimed") << 9 << 0 << -1 << 0 << "9 moves: 2 more than the fewest, 7.";
        // The computer's one move counts as its part too.
        QTest::newRow("one by the computer")
            << 7 << 1 << 42 << 0 << "7 moves in 0:42, 1 of them by the computer: the fewest possible.";
        QTest::newRow("untimed, one by the computer") << 7 << 1 << -1 << 0 << "7 moves, 1 of them by the computer: the fewest possible.";
        // Moves taken back: never "the fewest possible".
        QTest::newRow("taken back, as many as the fewest")
            << 7 << 0 << 13 << 3 << "7 moves, 3 taken back, in 0:13: as many as the fewest.";
        QTest::newRow("taken back, more") << 9 << 0 << 13 << 1 << "9 moves, 1 taken back, in 0:13: 2 more than the fewest, 7.";
        QTest::newRow("taken back, finished")
            << 7 << 7 << 5 << 2 << "7 moves, 2 taken back, in 0:05, 7 of them by the computer: as many as the fewest.";
        QTest::newRow("taken back, finished, more")
            << 8 << 2 << 5 << 1 << "8 moves, 1 taken back, in 0:05, 2 of them by the computer: 1 more than the fewest, 7.";
        QTest::newRow("untimed, taken back") << 7 << 0 << -1 << 1 << "7 moves, 1 taken back: as many as the fewest.";
        QTest::newRow("untimed, taken back, more") << 8 << 0 << -1 << 4 << "8 moves, 4 taken back: 1 more than the fewest, 7.";
        QTest::newRow("untimed, taken back, finished")
            << 9 << 3 << -1 << 1 << "9 moves, 1 taken back, 3 of them by the computer: 2 more than the fewest, 7.";
    }
    void clockTexts()
    {
        QFETCH(int, moves);
        QFETCH(int, computer);
        QFETCH(int, seconds);
        QFETCH(int, takenBack);
        QFETCH(QString, verdict);
        QCOMPARE(QString::fromStdString(Play::FewestVerdictText(moves, computer, 7, seconds, takenBack)), verdict);
        if (seconds >= 0)
            QVERIFY(verdict.contains(QString::fromStdString(Play::DurationText(seconds))));
        QCOMPARE(Play::ClockCaption(67), std::string("Time: 1:07"));
    }

    // A scrambled tower from a table of numbers: every disk on a peg, never
    // a larger on a smaller, never one tower (solved or not begun), the same
    // for the same number whichever peg ends it, and its fewest moves those
    // a breadth-first search finds.
    void scrambledTowers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("disks");
        for (int number : {1, 2, 3, 17, 250, 4127, 5000, 9998, 9999})
            for (int disks = MinNumberOfDisks; disks <= MaxNumberOfDisks; ++disks)
                QTest::addRow("%d, %d disks", number, disks) << number << disks;
    }
    void scrambledTowers()
    {
        QFETCH(int, number);
        QFETCH(int, disks);
        for (int endPeg = 1; endPeg <= PegCount; ++endPeg) {
            const auto pegs = Scramble::Pegs(number, disks, endPeg);
            QCOMPARE(Scramble::Pegs(number, disks, endPeg), pegs);
            const auto fromPeg1 = Scramble::Pegs(number, disks, 1);
            bool oneTower = true;
            for (int d = 1; d <= MaxNumberOfDisks; ++d) {
                if (d > disks) {
                    QCOMPARE(pegs[d], 0);
                    continue;
                }
                QVERIFY(TPuzzle::IsValidPeg(pegs[d]));
                QCOMPARE(pegs[d], (fromPeg1[d] - 1 + endPeg - 1) % 3 + 1);
                oneTower = oneTower && pegs[d] == pegs[1];
            }
            QVERIFY(!oneTower);

            TPuzzle puzzle;
            puzzle.Settings.NumberOfDisks = disks;
            puzzle.Settings.EndPeg = endPeg;
            puzzle.Settings.StartPeg = endPeg == 1 ? 2 : 1;
            TFakeHost host(puzzle);
            Play::StartScrambledPlay(puzzle, host, number);
            QCOMPARE(PegsOfDisks(puzzle), pegs);
            QVERIFY(RecordsInRange(puzzle));
            QVERIFY(StacksAreSound(puzzle));
            QVERIFY(!puzzle.AllDisksOnEndPeg());
            QCOMPARE(puzzle.State(), TPlayState::ManualPlay);
            QCOMPARE(puzzle.ScrambleNumber(), number);
            QCOMPARE(puzzle.Fewest(), int(ShortestSolution(pegs, disks, endPeg).size()));
            if (disks <= 6)
                QCOMPARE(puzzle.Fewest(),
                         BreadthFirst::Distances(disks, endPeg)[std::size_t(BreadthFirst::StateOf(pegs, disks))]);
        }
    }

    // A number names a tower that players pass on: the towers some numbers
    // gave when the draw was made, to the disk. A change of the draw (its
    // seed, its generator, how a draw becomes a peg) changes them.
    void scrambledTowersPassedOn_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("endPeg");
        // The pegs of disks 1, 2, ... in turn.
        QTest::addColumn<QString>("pegs");
        const struct {
            int Number, Disks, EndPeg;
            const char *Pegs;
        } towers[] = {
            {Scramble::MinNumber, 3, 1, "131"},
            {Scramble::MinNumber, 9, 3, "211212333"},
            {2, 4, 2, "2221"},
            {3, 3, 3, "133"},
            {17, 6, 1, "323332"},
            {250, 7, 2, "1223122"},
            {4127, 5, 3, "13112"},
            {4127, 9, 1, "111121232"},
            {4196, 9, 3, "321133112"},
            {4196, 3, 2, "133"},
            {5000, 8, 3, "23312313"},
            {Scramble::MaxNumber - 1, 5, 1, "22331"},
            {Scramble::MaxNumber, 3, 2, "122"},
            {Scramble::MaxNumber, 9, 3, "223133212"},
        };
        for (const auto &tower : towers)
            QTest::addRow("%d, %d disks, ending on %d", tower.Number, tower.Disks, tower.EndPeg)
                << tower.Number << tower.Disks << tower.EndPeg << QString::fromLatin1(tower.Pegs);
    }
    void scrambledTowersPassedOn()
    {
        QFETCH(int, number);
        QFETCH(int, disks);
        QFETCH(int, endPeg);
        QFETCH(QString, pegs);
        const auto drawn = Scramble::Pegs(number, disks, endPeg);
        QString shown;
        for (int d = 1; d <= disks; ++d)
            shown += QString::number(drawn[std::size_t(d)]);
        QCOMPARE(shown, pegs);
    }

    // A game from a scrambled tower is measured against its own fewest
    // moves; a new game from the tower forgets the scramble.
    void scrambledGameMeasuredAgainstItsFewest()
    {
        TPuzzle puzzle;
        puzzle.Settings.NumberOfDisks = 5;
        TFakeHost host(puzzle);
        Play::StartScrambledPlay(puzzle, host, 4127);
        const int fewest = puzzle.Fewest();
        QCOMPARE(host.Caption, std::string("# moves = 0"));
        QVERIFY(!Play::FinishFromHere(puzzle, host));
        QCOMPARE(puzzle.MoveCount(), fewest);
        QCOMPARE(host.Status, std::vector<std::string>{Play::FewestVerdictText(fewest, fewest, fewest)});
        QVERIFY(host.Status[0].find("the fewest possible") != std::string::npos);
        Play::StartManualPlay(puzzle, host);
        QCOMPARE(puzzle.ScrambleNumber(), 0);
        QCOMPARE(puzzle.Fewest(), 31);
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
