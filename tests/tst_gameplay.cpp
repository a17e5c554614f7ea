// Whole games in the real main window, and commands run in the middle of them.
#include <QtTest>

#include "quietplatform.h"

#include <QLabel>
#include <QPushButton>

#include "modalhelper.h"
#include "window/mainform.h"
#include "window/shape.h"

namespace {

bool ShowForm(TMainForm &form, int disks = 9, int delay = 0)
{
    form.Puzzle.TimeDelay = delay;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.Puzzle.NumberOfDisks = disks;
    form.CalculateDiskSizesAndPositions();
    return true;
}

bool IsIdle(const TMainForm &form)
{
    return form.AutomaticPlayButton->isVisible() && form.ManualPlayButton->isVisible()
           && !form.StopAutoPlayButton->isVisible() && !form.StopManualPlayButton->isVisible()
           && !form.MovesDisplayLabel->isVisible();
}

// Records in range, whatever ran in between.
bool RecordsInRange(const TMainForm &form)
{
    for (int i = 1; i <= 9; ++i) {
        const TDiskType &disk = form.Puzzle.Disks[i];
        if (disk.Peg < 0 || disk.Peg > 3 || disk.Level < 0 || disk.Level > 9)
            return false;
        if ((i > form.Puzzle.NumberOfDisks) != (disk.Peg == 0))
            return false;
    }
    return true;
}

} // namespace

class TestGamePlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void automaticGameOfThreeDisks()
    {
        TMainForm form;
        QVERIFY(ShowForm(form, 3));
        TModalAnswerer answerer;
        QStringList captions;
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.StopAutoPlayButton->isVisible());
            QVERIFY(!form.AutomaticPlayButton->isVisible());
            QVERIFY(!form.ManualPlayButton->isVisible());
            captions << form.MovesDisplayLabel->text();
        });
        QTest::mouseClick(form.AutomaticPlayButton, Qt::LeftButton);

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
            QCOMPARE(form.Puzzle.Disks[i].Peg, 3);
        QCOMPARE(form.DiskShapes[3]->y(), form.SpindleBase->y() - 20);
    }

    void stopButtonDuringAutomaticPlay()
    {
        TMainForm form;
        QVERIFY(ShowForm(form, 5, 1));
        TModalAnswerer answerer;
        QTimer::singleShot(150, form.StopAutoPlayButton, [&] { QTest::mouseClick(form.StopAutoPlayButton, Qt::LeftButton); });
        form.AutomaticPlayButtonClick();
        QCOMPARE(answerer.Boxes.size(), 1);
        const int moves = form.Puzzle.MoveCount;
        QVERIFY(moves > 0 && moves < 31);
        QCOMPARE(answerer.Boxes[0].Text, QStringLiteral("The computer completed %1 moves\r\nbefore it was manually stopped!").arg(moves));
        QVERIFY(IsIdle(form));
        QVERIFY(RecordsInRange(form));
    }

    void manualGameThroughTheButtons()
    {
        TMainForm form;
        QVERIFY(ShowForm(form, 3));
        TModalAnswerer answerer;
        QTest::mouseClick(form.ManualPlayButton, Qt::LeftButton);
        QVERIFY(form.StopManualPlayButton->isVisible());
        QCOMPARE(form.MovesDisplayLabel->text(), QStringLiteral("# moves = 0"));

        QPushButton *peg[] = {nullptr, form.Button1, form.Button2, form.Button3};
        const int presses[] = {1, 3, 1, 2, 3, 2, 1, 3, 2, 2}; // the last pair is refused
        for (int p : presses)
            QTest::mouseClick(peg[p], Qt::LeftButton);
        QCOMPARE(answerer.Boxes.size(), 1);
        QCOMPARE(answerer.Boxes[0].Title, QStringLiteral("Error"));
        QCOMPARE(answerer.Boxes[0].Icon, QMessageBox::Critical);
        QCOMPARE(answerer.Boxes[0].Text, QStringLiteral("The source and destination disks are the same!"));
        QCOMPARE(form.MovesDisplayLabel->text(), QStringLiteral("# moves = 4"));

        for (int p : {2, 1, 2, 3, 1, 3})
            QTest::mouseClick(peg[p], Qt::LeftButton);
        QCOMPARE(answerer.Boxes.size(), 2);
        QCOMPARE(answerer.Boxes[1].Title, QStringLiteral("Information"));
        QCOMPARE(answerer.Boxes[1].Text,
                 QStringLiteral("Congradulations!  You took 7 moves\r\nto complete the game for 3 disks."));
        QVERIFY(IsIdle(form));
    }

    // Restacking in mid-play hides the stop button: the game counts as
    // interrupted, the solver plays on, and nothing breaks.
    void commandsNestedInAutomaticPlay()
    {
        TMainForm form;
        QVERIFY(ShowForm(form, 4, 1));
        TModalAnswerer answerer;
        answerer.ThenType(QStringLiteral("2"));
        QTimer::singleShot(60, &form, [&] { form.Button1Click(); form.Button2Click(); });
        QTimer::singleShot(120, &form, [&] { form.ReInitializeDisksMenuItem->trigger(); });
        QTimer::singleShot(200, &form, [&] { form.SetStartPegMenuItem->trigger(); });
        QTimer::singleShot(300, &form, [&] { form.SetOuterSize(700, 435); });
        form.AutomaticPlayButtonClick();
        QVERIFY(RecordsInRange(form));
        QVERIFY(!answerer.Boxes.isEmpty());
        QVERIFY(answerer.Boxes.last().Text.endsWith(QStringLiteral("before it was manually stopped!")));
        QCOMPARE(form.Puzzle.StartPeg, 2);
        QVERIFY(IsIdle(form));
    }

    // A disk that leaves play while it is in the air stays out of play.
    void fewerDisksChosenDuringAMove()
    {
        TMainForm form;
        QVERIFY(ShowForm(form, 9, 1));
        TModalAnswerer answerer;
        answerer.ThenType(QStringLiteral("3"));
        // Only disk 6 can move: put disks 1..5 on peg 3.
        for (int i = 1; i <= 5; ++i)
            form.Puzzle.Disks[i] = {form.DiskShapes[i], 3, 6 - i};
        QTimer::singleShot(100, &form, [&] { form.SetNumberOfDisksMenuItem->trigger(); });
        form.MoveADisk(1, 2);
        QCOMPARE(form.Puzzle.NumberOfDisks, 3);
        QCOMPARE(form.Puzzle.Disks[6].Peg, 0);
        QCOMPARE(form.Puzzle.Disks[6].Level, 0);
        QVERIFY(!form.DiskShapes[6]->isVisible());
        QVERIFY(RecordsInRange(form));
    }

    void closingDuringAutomaticPlayEndsTheEventLoop()
    {
        auto *form = new TMainForm;
        QVERIFY(ShowForm(*form, 9, 1));
        TModalAnswerer answerer;
        QTimer::singleShot(0, form, [form] { form->AutomaticPlayButtonClick(); });
        QTimer::singleShot(400, form, [form] { form->close(); });
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); }); // never reached when all is well
        QElapsedTimer clock;
        clock.start();
        const int status = QCoreApplication::exec();
        QCOMPARE(status, 0);
        QVERIFY(form->Puzzle.ShuttingDown);
        QVERIFY(form->Puzzle.MoveCount < 511);
        QVERIFY(answerer.Boxes.isEmpty()); // no report after the window is gone
        delete form;
    }
};

QTEST_MAIN(TestGamePlay)
#include "tst_gameplay.moc"
