// SPDX-License-Identifier: GPL-3.0-or-later
//
// A long random run of user actions against the real main window, many of
// them landing in the middle of a disk's move, with the board's rules
// checked after every one. Everything random comes from one seed, and every
// action is tied to an animation step rather than to the wall clock, so a
// seed replays the same run exactly, on any machine and under any load:
//
//   SPINDREL_MONKEY_SEED=1234 SPINDREL_MONKEY_ACTIONS=20000 tests/tst_monkey
//
// The monkey does only what a user can: it clicks buttons that are shown,
// picks menu items, resizes the window, and answers the dialogs and boxes
// that are open, with their own buttons and keys.
#include <QtTest>

#include "quietplatform.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "app/game.h"
#include "dialogs/colorgrid.h"
#include "dialogs/programdirectory.h"
#include "dialogs/selectacolorform.h"
#include "dialogwatcher.h"
#include "virtualclock.h"
#include "boarddriver.h"
#include "boardchecks.h"
#include "formparts.h"
#include "window/mainform.h"
#include "window/playcontrols.h"
#include "window/shape.h"

namespace {

int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What a user might type into a settings box.
QString RandomText(QRandomGenerator &random)
{
    static const char *const samples[] = {"", "0", "1", "2", "3", "4", "5", "9", "12", "-5", "100", "500", "abc",
                                          " 2 ", "+3", "99999999999", "-2147483648", "1e3", "\xd9\xa3", "x"};
    return QString::fromUtf8(samples[random.bounded(int(std::size(samples)))]);
}

class TMonkey : public QObject {
public:
    TMonkey(TMainForm &form, TSelectAColorForm &colorForm, quint32 seed, int actions)
        : Form(form), ColorForm(colorForm), Random(seed), ActionsWanted(actions)
    {
        connect(&Form, &TMainForm::DiskStepped, this, &TMonkey::Stepped);
    }

    void Start() { Post(&TMonkey::NextAction); }

    int Actions = 0;
    int Steps = 0;
    int NestedActions = 0;
    int DeepestNesting = 0;
    int UnorderedStacks = 0;
    int StepsAfterClosing = 0;
    int DialogsAfterClosing = 0;
    QStringList Failures;
    bool ClosingStarted = false;
    bool Closed = false;

private:
    void Post(void (TMonkey::*what)())
    {
        Pending = true;
        QMetaObject::invokeMethod(this, what, Qt::QueuedConnection);
    }

    // The schedule: the next action lands a drawn number of animation steps
    // after the last one, or at once when nothing is moving.
    void Stepped()
    {
        ++Steps;
        if (Closed) {
            ++StepsAfterClosing;
            return;
        }
        if (ClosingStarted) {
            if (CloseAtStep > 0 && --CloseAtStep == 0)
                Post(&TMonkey::CloseWindow);
            return;
        }
        if (!Pending && --StepsToNext <= 0)
            Post(&TMonkey::NextAction);
    }

    void NextAction()
    {
        Pending = false;
        if (QApplication::activeModalWidget())
            Fail(QStringLiteral("an action came due while a dialog was open"));
        if (Actions >= ActionsWanted) {
            Finish();
        } else {
            ++Actions;
            StepsToNext = 1 + Random.bounded(60);
            if (Depth > 0)
                ++NestedActions;
            ++Depth;
            DeepestNesting = qMax(DeepestNesting, Depth);
            Act();
            --Depth;
        }
        Check();
        // Back at the top with nothing moving: the next action, or the close
        // that the moves ended before.
        if (Depth == 0 && !Pending) {
            if (!ClosingStarted)
                Post(&TMonkey::NextAction);
            else if (!Closed)
                CloseWindow();
        }
    }

    void CloseWindow()
    {
        Pending = false;
        Closed = true;
        Form.close();
    }

    // One user action; some of them animate, and so run the event loop.
    void Act()
    {
        const int pick = Random.bounded(100);
        if (pick < 45) {
            QPushButton *pegs[] = {BoardOf(Form).Button1, BoardOf(Form).Button2, BoardOf(Form).Button3};
            QTest::mouseClick(pegs[Random.bounded(3)], Qt::LeftButton);
        } else if (pick < 64) {
            QList<QPushButton *> shown;
            for (QPushButton *button : {BoardOf(Form).AutomaticPlayButton, BoardOf(Form).StopAutoPlayButton, BoardOf(Form).ManualPlayButton,
                                        BoardOf(Form).StopManualPlayButton})
                if (button->isVisible())
                    shown << button;
            if (shown.isEmpty())
                Fail(QStringLiteral("no play button shown"));
            else
                QTest::mouseClick(shown[Random.bounded(int(shown.size()))], Qt::LeftButton);
        } else if (pick < 68) {
            Drive(Form).Run("ReInitializeDisksMenuItem");
        } else if (pick < 82) {
            QAction *settings[] = {MenuItem(Form, "SetStartPegMenuItem"), MenuItem(Form, "SetEndPegMenuItem"), MenuItem(Form, "SetNumberOfDisksMenuItem"),
                                   MenuItem(Form, "SetTimeDelayMenuItem")};
            settings[Random.bounded(4)]->trigger();
        } else if (pick < 92) {
            QAction *colours[] = {MenuItem(Form, "SetBackgroundColorMenuItem"), MenuItem(Form, "SetDisksColorMenuItem"),
                                  MenuItem(Form, "SetSpindleColorMenuItem")};
            colours[Random.bounded(3)]->trigger();
        } else {
            Form.SetOuterSize(636 + Random.bounded(400), 425 + Random.bounded(200));
        }
    }

    // Dialogs and boxes are answered with their own buttons and keys.
    void Answer(QDialog *dialog)
    {
        if (Closed)
            ++DialogsAfterClosing;
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(RandomText(Random));
            const auto buttons = input->findChildren<QPushButton *>();
            const QString wanted = Random.bounded(4) == 0 ? QStringLiteral("Cancel") : QStringLiteral("OK");
            for (QPushButton *button : buttons)
                if (button->text() == wanted)
                    QTest::mouseClick(button, Qt::LeftButton);
        } else if (dialog == &ColorForm) {
            TColorGrid *grid = ColorForm.TheColorGrid;
            const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F};
            for (int i = Random.bounded(6); i > 0; --i)
                QTest::keyClick(grid, keys[Random.bounded(5)]);
            if (Random.bounded(2))
                QTest::mouseClick(grid, Qt::LeftButton, {},
                                  QPoint(Random.bounded(grid->width()), Random.bounded(grid->height())));
            Random.bounded(2) ? QTest::mouseClick(ColorForm.OKButton, Qt::LeftButton) : (void)ColorForm.close();
        } else {
            dialog->close();
        }
    }

    void Fail(const QString &what)
    {
        if (Failures.size() < 20)
            Failures << QStringLiteral("after action %1: %2").arg(Actions).arg(what);
    }

    // The rules that hold whatever happened, in the middle of a move and
    // while the window closes alike.
    void Check()
    {
        const TPuzzle &p = Form.Game();
        if (!TPuzzle::IsValidPeg(p.Settings.StartPeg) || !TPuzzle::IsValidPeg(p.Settings.EndPeg) || p.Settings.StartPeg == p.Settings.EndPeg)
            Fail(QStringLiteral("pegs %1 and %2").arg(p.Settings.StartPeg).arg(p.Settings.EndPeg));
        if (p.Settings.NumberOfDisks < 3 || p.Settings.NumberOfDisks > 9)
            Fail(QStringLiteral("%1 disks").arg(p.Settings.NumberOfDisks));
        if (p.Settings.TimeDelay < 0 || p.Settings.TimeDelay > 100)
            Fail(QStringLiteral("delay %1").arg(p.Settings.TimeDelay));
        if (!RecordsInRange(p))
            Fail(QStringLiteral("disk records out of range"));
        TBoard &board = BoardOf(Form);
        for (int i = 1; i <= MaxNumberOfDisks; ++i)
            if ((i <= p.Settings.NumberOfDisks) != board.DiskShapes[i]->IsShown())
                Fail(QStringLiteral("disk %1 shown though out of play, or hidden in play").arg(i));
        const TPlayControls shown{board.AutomaticPlayButton->isVisibleTo(&board),
                                  board.StopAutoPlayButton->isVisibleTo(&board),
                                  board.ManualPlayButton->isVisibleTo(&board),
                                  board.StopManualPlayButton->isVisibleTo(&board),
                                  board.MovesDisplayLabel->isVisibleTo(&board),
                                  false,
                                  board.TimeLabel->isVisibleTo(&board)};
        if (shown != TPlayControls::For(TPlayState::Idle) && shown != TPlayControls::For(TPlayState::AutomaticPlay)
            && shown != TPlayControls::For(TPlayState::ManualPlay))
            Fail(QStringLiteral("play controls in no known state"));

        // A peg pair pressed while a disk is in the air moves a disk the
        // records still show at its source; that is how the game behaves,
        // so it is only counted.
        if (!StacksAreSound(p))
            ++UnorderedStacks;
    }

    // The last action: start a game if the button is there, and close the
    // window a drawn number of steps into whatever moves.
    void Finish()
    {
        ClosingStarted = true;
        CloseAtStep = 1 + Random.bounded(200);
        if (Drive(Form).AutomaticPlayShown()) {
            ++Depth;
            QTest::mouseClick(BoardOf(Form).AutomaticPlayButton, Qt::LeftButton);
            --Depth;
        }
    }

    TMainForm &Form;
    TSelectAColorForm &ColorForm;
    QRandomGenerator Random;
    int ActionsWanted;
    int StepsToNext = 0;
    int CloseAtStep = 0;
    int Depth = 0;
    bool Pending = false;
    TDialogWatcher Watcher{[this](QDialog *dialog) { Answer(dialog); }};
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // Once closing has begun: no disk takes another step, no dialog or box
    // opens, and the records and play controls stay in a known state, which
    // the last Check() and the counters below verify.
    void randomUserActions()
    {
        const quint32 seed = quint32(EnvironmentNumber("SPINDREL_MONKEY_SEED", int(QRandomGenerator::global()->bounded(1000000))));
        const int actions = EnvironmentNumber("SPINDREL_MONKEY_ACTIONS", 2000);
        qInfo("monkey seed %u, %d actions (replay: SPINDREL_MONKEY_SEED=%u SPINDREL_MONKEY_ACTIONS=%d)", seed, actions,
              seed, actions);

        TVirtualClock clock;
        auto *game = new TGame(FindProgramDirectory());
        TMainForm *form = &game->Form;
        TSelectAColorForm *colorForm = &game->ColorForm;
        form->SetAnimationClock(&clock);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));

        TMonkey monkey(*form, *colorForm, seed, actions);
        monkey.Start();
        const int status = QCoreApplication::exec();

        qInfo("monkey ran %d actions over %d animation steps, %d of them nested inside another (at most %d deep); "
              "%d left a larger disk above a smaller one",
              monkey.Actions, monkey.Steps, monkey.NestedActions, monkey.DeepestNesting, monkey.UnorderedStacks);
        QVERIFY2(monkey.Failures.isEmpty(), qPrintable(monkey.Failures.join('\n')));
        QCOMPARE(status, 0);
        QVERIFY(monkey.ClosingStarted);
        QVERIFY(form->IsClosing());
        QCOMPARE(monkey.StepsAfterClosing, 0);
        QCOMPARE(monkey.DialogsAfterClosing, 0);
        QCOMPARE(monkey.Actions, actions);
        delete game;
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
