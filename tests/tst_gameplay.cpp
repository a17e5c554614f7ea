// SPDX-License-Identifier: GPL-3.0-or-later
//
// Whole games in the real main window, and commands run in the middle of them.
#include <QtTest>

#include "quietplatform.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "modalhelper.h"
#include "stepscheduler.h"
#include "virtualclock.h"
#include "app/game.h"
#include "dialogs/programdirectory.h"
#include "boarddriver.h"
#include "boardchecks.h"
#include "formparts.h"
#include "shownform.h"
#include "window/boardpresenter.h"
#include "window/mainform.h"
#include "window/shape.h"

namespace {

bool IsIdle(const TMainForm &form) { return Drive(form).IsIdle(); }

} // namespace

class TestGamePlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void automaticGameOfThreeDisks()
    {
        TGame game(FindProgramDirectory());
        TMainForm &form = game.Form;
        QVERIFY(ShowForm(form, 3));
        TModalAnswerer answerer;
        QStringList captions;
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(Drive(form).StopAutomaticPlayShown());
            QVERIFY(!Drive(form).AutomaticPlayShown());
            QVERIFY(!Drive(form).ManualPlayShown());
            captions << Drive(form).Counter();
        });
        QTest::mouseClick(BoardOf(form).AutomaticPlayButton, Qt::LeftButton);

        QCOMPARE(captions, QStringList{"# moves = 0"});
        QCOMPARE(answerer.Boxes.size(), 1);
        const TModalAnswerer::TBox &box = answerer.Boxes[0];
        QCOMPARE(box.Title, QStringLiteral("Information"));
        QCOMPARE(box.Text, QStringLiteral("The computer used 7 moves\r\nto complete the game with 3 disks!"));
        QCOMPARE(box.Icon, QMessageBox::Information);
        QCOMPARE(box.Buttons, 1);
        QCOMPARE(box.Owner, &form);
        QVERIFY(IsIdle(form));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(form.Game().Disks()[i].Peg, 3);
        QCOMPARE(BoardOf(form).DiskShapes[3]->Rect().y(), BoardOf(form).SpindleBase->Rect().y() - 20);
    }

    // The disk in the air finishes its move and is counted; nothing moves after.
    void stopButtonDuringAutomaticPlay()
    {
        TGame game(FindProgramDirectory());
        TMainForm &form = game.Form;
        QVERIFY(ShowForm(form, 5, 1));
        TModalAnswerer answerer;
        TStepScheduler steps(form);
        int countAtStop = -1;
        int stepsAtStop = -1;
        steps.At(150, [&] {
            countAtStop = form.Game().MoveCount();
            stepsAtStop = steps.Steps;
            QTest::mouseClick(BoardOf(form).StopAutoPlayButton, Qt::LeftButton);
        });
        Drive(form).StartAutomaticPlay();
        QCOMPARE(answerer.Boxes.size(), 1);
        QVERIFY(countAtStop > 0);
        QCOMPARE(form.Game().MoveCount(), countAtStop + 1);
        QCOMPARE(answerer.Boxes[0].Text,
                 QStringLiteral("The computer completed %1 moves\r\nbefore it was manually stopped!").arg(countAtStop + 1));
        QVERIFY(IsIdle(form));
        QVERIFY(RecordsInRange(form.Game()));
        // Only the rest of the move in the air was animated.
        QVERIFY(steps.Steps - stepsAtStop < 60);
    }

    // A move whose disk never lands is not a move: a restack in the middle
    // of it puts the disk back in the tower, and the count, the report and
    // the records agree that nothing moved.
    void restackInTheAirCountsNothing_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("step");
        QTest::newRow("automatic, lifting") << true << 2;
        QTest::newRow("automatic, sliding") << true << 12;
        QTest::newRow("manual, lifting") << false << 2;
        QTest::newRow("manual, dropping") << false << 60;
    }
    void restackInTheAirCountsNothing()
    {
        QFETCH(bool, automatic);
        QFETCH(int, step);
        TGame game(FindProgramDirectory());
        TMainForm &form = game.Form;
        QVERIFY(ShowForm(form, 3, 100));
        TModalAnswerer answerer;
        TStepScheduler steps(form);
        bool restacked = false;
        steps.At(step, [&] {
            restacked = true;
            Drive(form).Run("ReInitializeDisksMenuItem");
        });
        if (automatic) {
            Drive(form).StartAutomaticPlay();
            QCOMPARE(answerer.Boxes.size(), 1);
            QCOMPARE(answerer.Boxes[0].Text,
                     QStringLiteral("The computer completed 0 moves\r\nbefore it was manually stopped!"));
        } else {
            Drive(form).StartManualPlay();
            Drive(form).PressPeg(1);
            Drive(form).PressPeg(3);
            QVERIFY(answerer.Boxes.isEmpty());
        }
        QVERIFY(restacked);
        QCOMPARE(form.Game().MoveCount(), 0);
        QCOMPARE(form.Game().Disks()[1].Peg, 1);
        QCOMPARE(form.Game().Disks()[1].Level, 3);
        QVERIFY(IsIdle(form));
        QVERIFY(RecordsInRange(form.Game()));
    }

    void manualGameThroughTheButtons()
    {
        TGame game(FindProgramDirectory());
        TMainForm &form = game.Form;
        QVERIFY(ShowForm(form, 3));
        TModalAnswerer answerer;
        QTest::mouseClick(BoardOf(form).ManualPlayButton, Qt::LeftButton);
        QVERIFY(Drive(form).StopManualPlayShown());
        QCOMPARE(Drive(form).Counter(), QStringLiteral("# moves = 0"));

        QPushButton *peg[] = {nullptr, BoardOf(form).Button1, BoardOf(form).Button2, BoardOf(form).Button3};
        const int presses[] = {1, 3, 1, 2, 3, 2, 1, 3, 2, 2}; // the last pair is refused
        for (int p : presses)
            QTest::mouseClick(peg[p], Qt::LeftButton);
        QCOMPARE(answerer.Boxes.size(), 1);
        QCOMPARE(answerer.Boxes[0].Title, QStringLiteral("Error"));
        QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(answerer.Boxes[0].Text, QStringLiteral("The source and destination disks are the same!"));
        QCOMPARE(Drive(form).Counter(), QStringLiteral("# moves = 4"));

        for (int p : {2, 1, 2, 3, 1, 3})
            QTest::mouseClick(peg[p], Qt::LeftButton);
        QCOMPARE(answerer.Boxes.size(), 2);
        QCOMPARE(answerer.Boxes[1].Title, QStringLiteral("Information"));
        QCOMPARE(answerer.Boxes[1].Text,
                 QStringLiteral("Congradulations!  You took 7 moves\r\nto complete the game for 3 disks."));
        QVERIFY(IsIdle(form));
        // A player of the buttons sees no marks.
        QCOMPARE(Drive(form).Marks(), TBoardMarks{});
    }

    // Finish from here animates the computer's moves on from the player's
    // and ends as the player's game: the box that says who moved, the tower on the
    // ending peg, the fewest moves beside the counter all along, and how the
    // count compares with them in the status bar.
    void finishFromHere_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("after two best moves")
            << 3 << QList<int>{1, 3, 1, 2} << "7 moves in 0:00, 5 of them by the computer: the fewest possible.";
        QTest::newRow("after a detour")
            << 3 << QList<int>{1, 2, 2, 3} << "8 moves in 0:00, 6 of them by the computer: 1 more than the fewest, 7.";
        QTest::newRow("from the start, 4 disks")
            << 4 << QList<int>{} << "15 moves in 0:01, 15 of them by the computer: the fewest possible.";
    }
    void finishFromHere()
    {
        QFETCH(int, disks);
        QFETCH(QList<int>, presses);
        QFETCH(QString, verdict);
        TShownGame shown;
        QVERIFY(shown.Show(disks, 1));
        TMainForm &form = shown.Form;
        const TBoardDriver board = Drive(form);
        board.StartManualPlay();
        QVERIFY(board.FewestShown());
        const QString fewest = QStringLiteral("Fewest: %1").arg((1 << disks) - 1);
        QCOMPARE(board.Fewest(), fewest);
        for (int peg : presses)
            board.PressPeg(peg);
        TStepScheduler steps(form);
        QStringList fewestDuring;
        steps.At(1, [&] { fewestDuring << (board.FewestShown() ? board.Fewest() : QString()); });
        board.FinishFromHere();

        QVERIFY(steps.Steps > 0); // animated
        QCOMPARE(fewestDuring, QStringList{fewest});
        const int count = verdict.section(' ', 0, 0).toInt();
        const int byComputer = verdict.section(", ", 1, 1).section(' ', 0, 0).toInt();
        QCOMPARE(shown.Answerer.Boxes.size(), 1);
        QCOMPARE(shown.Answerer.Boxes[0].Text,
                 QStringLiteral("The game for %1 disks is complete:\r\n%2 moves, %3 of them by the computer.")
                     .arg(disks)
                     .arg(count)
                     .arg(byComputer));
        QCOMPARE(form.Game().MoveCount(), count);
        for (int i = 1; i <= disks; ++i)
            QCOMPARE(form.Game().Disks()[i].Peg, 3);
        QCOMPARE(BoardOf(form).DiskShapes[disks]->Rect().y(), BoardOf(form).SpindleBase->Rect().y() - 20);
        QCOMPARE(board.StatusLine(), verdict);
        QVERIFY(IsIdle(form));
        // The count, the fewest moves and the verdict stay in sight.
        QVERIFY(board.FewestShown());
        QCOMPARE(board.Verdict(), verdict);
    }

    // A manual game by the buttons ends with its count measured against the
    // fewest in the status bar; the counter keeps its own caption.
    void manualGameMeasuredAgainstTheFewest()
    {
        TShownGame shown;
        QVERIFY(shown.Show(3));
        const TBoardDriver board = Drive(shown.Form);
        board.StartManualPlay();
        for (int peg : {1, 2, 2, 1, 1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3})
            board.PressPeg(peg);
        QCOMPARE(shown.Answerer.Boxes.size(), 1);
        QCOMPARE(board.StatusLine(), QStringLiteral("9 moves in 0:00: 2 more than the fewest, 7."));
        QCOMPARE(board.Counter(), QStringLiteral("# moves = 9"));
    }

    // Every command that restacks the tower ends the automatic play as a
    // stop would: the disk in the air comes to rest in the new tower, the
    // computer moves no disk after it, and reports an interruption.
    void restackEndsAutomaticPlay_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("startPeg");
        QTest::addColumn<int>("disks");
        QTest::newRow("re-initialize") << "ReInitializeDisksMenuItem" << "" << 1 << 4;
        QTest::newRow("starting peg") << "SetStartPegMenuItem" << "2" << 2 << 4;
        QTest::newRow("number of disks") << "SetNumberOfDisksMenuItem" << "3" << 1 << 3;
    }
    void restackEndsAutomaticPlay()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(int, startPeg);
        QFETCH(int, disks);
        TGame game(FindProgramDirectory());
        TMainForm &form = game.Form;
        QVERIFY(ShowForm(form, 4, 1));
        TModalAnswerer answerer;
        if (!answer.isEmpty())
            answerer.ThenType(answer);
        TStepScheduler steps(form);
        // A peg press pair nested in the play first moves a disk of its own
        // (disk 2, while disk 1 flies from peg 1 to peg 2).
        steps.At(30, [&] {
            QTest::mouseClick(BoardOf(form).Button1, Qt::LeftButton);
            QTest::mouseClick(BoardOf(form).Button3, Qt::LeftButton);
        });
        steps.At(120, [&] { form.findChild<QAction *>(command)->trigger(); });
        Drive(form).StartAutomaticPlay();
        QCOMPARE(steps.Steps, 120); // not one step after the restack
        QCOMPARE(answerer.Boxes.size(), 1);
        QVERIFY(answerer.Boxes.last().Text.endsWith(QStringLiteral("before it was manually stopped!")));
        QCOMPARE(form.Game().Settings.StartPeg, startPeg);
        QCOMPARE(form.Game().Settings.NumberOfDisks, disks);
        for (int i = 1; i <= disks; ++i) {
            QCOMPARE(form.Game().Disks()[i].Peg, startPeg);
            QCOMPARE(form.Game().Disks()[i].Level, disks - i + 1);
            QCOMPARE(BoardOf(form).DiskShapes[i]->Rect().x(), form.BoardGeometry().DiskLeft(startPeg, BoardOf(form).DiskShapes[i]->Rect().width()));
        }
        QVERIFY(RecordsInRange(form.Game()));
        QVERIFY(IsIdle(form));
    }

    // A disk that leaves play while it is in the air stays out of play.
    void fewerDisksChosenDuringAMove()
    {
        TGame game(FindProgramDirectory());
        TMainForm &form = game.Form;
        QVERIFY(ShowForm(form, 9, 1));
        TModalAnswerer answerer;
        answerer.ThenType(QStringLiteral("3"));
        // Only disk 6 can move: put disks 1..5 on peg 3.
        form.Game().PlacePosition({0, 3, 3, 3, 3, 3, 1, 1, 1, 1});
        TStepScheduler steps(form);
        steps.At(20, [&] { Drive(form).Run("SetNumberOfDisksMenuItem"); });
        form.Presenter().MoveADisk({1, 2});
        QCOMPARE(steps.Steps, 20); // the restack ended the move
        QCOMPARE(form.Game().Settings.NumberOfDisks, 3);
        QCOMPARE(form.Game().Disks()[6].Peg, 0);
        QCOMPARE(form.Game().Disks()[6].Level, 0);
        QVERIFY(!BoardOf(form).DiskShapes[6]->IsShown());
        QVERIFY(RecordsInRange(form.Game()));
    }

    void closingDuringAutomaticPlayEndsTheEventLoop()
    {
        auto *form = new TMainForm;
        QVERIFY(ShowForm(*form, 9, 1));
        TModalAnswerer answerer;
        TStepScheduler steps(*form);
        steps.At(400, [form] { form->close(); });
        QTimer::singleShot(0, form, [form] { QTest::mouseClick(BoardOf(*form).AutomaticPlayButton, Qt::LeftButton); });
        const int status = QCoreApplication::exec();
        QCOMPARE(status, 0);
        QVERIFY(form->IsClosing());
        QCOMPARE(steps.Steps, 400); // not one step after the close
        QVERIFY(form->Game().MoveCount() < 511);
        QVERIFY(answerer.Boxes.isEmpty()); // no report after the window is gone
        QVERIFY(IsIdle(*form) || !form->isVisible());
        delete form;
    }
};

QTEST_MAIN(TestGamePlay)
#include "tst_gameplay.moc"
