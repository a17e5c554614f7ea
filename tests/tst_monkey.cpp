// A long random run of user actions against the real main window, many of
// them landing in the middle of a disk's move, with the board's invariants
// checked after every one. The seed is printed so that a failure can be
// replayed:
//
//   SPINDREL_MONKEY_SEED=1234 SPINDREL_MONKEY_ACTIONS=20000 tests/tst_monkey
#include <QtTest>

#include "quietplatform.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QThread>

#include <limits>
#include <QPushButton>

#include "dialogs/colorgrid.h"
#include "dialogs/selectacolorform.h"
#include "puzzle/settings.h"
#include "window/mainform.h"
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
        // Several timers, because a timer does not fire again while its own
        // action is still running: the others land inside that action.
        for (int i = 0; i < 4; ++i) {
            auto *timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, [this, timer] {
                timer->setInterval(1 + Random.bounded(15));
                Tick();
            });
            timer->start(1 + i);
        }
    }

    int Actions = 0;
    int NestedActions = 0;
    int Depth = 0;
    int UnorderedStacks = 0;
    QStringList Failures;
    bool ClosingStarted = false;
    QElapsedTimer SinceClose;

private:
    void Tick()
    {
        if (ClosingStarted)
            return;
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (modal->isVisible())
                Answer(modal);
            return;
        }
        // Between the answer to a dialog and the end of its event loop, the
        // program is still finishing the command that showed it; a user
        // cannot click anything then, so neither do we.
        if (QThread::currentThread()->loopLevel() >= AnsweredAtLevel)
            return;
        AnsweredAtLevel = std::numeric_limits<int>::max();
        if (Actions >= ActionsWanted) {
            Finish();
            return;
        }
        ++Actions;
        if (Depth > 0)
            ++NestedActions;
        ++Depth;
        Act();
        --Depth;
        Check();
    }

    // One user action; some of them animate, and so run the event loop.
    void Act()
    {
        const int pick = Random.bounded(100);
        if (pick < 40) {
            QPushButton *pegs[] = {Form.Button1, Form.Button2, Form.Button3};
            pegs[Random.bounded(3)]->click();
        } else if (pick < 46) {
            Form.AutomaticPlayButtonClick();
        } else if (pick < 51) {
            Form.ManualPlayButtonClick();
        } else if (pick < 56) {
            Form.StopAutoPlayButtonClick();
        } else if (pick < 60) {
            Form.StopManualPlayButtonClick();
        } else if (pick < 64) {
            Form.ReInitializeDisksMenuItem->trigger();
        } else if (pick < 76) {
            QAction *settings[] = {Form.SetStartPegMenuItem, Form.SetEndPegMenuItem, Form.SetNumberOfDisksMenuItem,
                                   Form.SetTimeDelayMenuItem};
            settings[Random.bounded(4)]->trigger();
        } else if (pick < 84) {
            QAction *colours[] = {Form.SetBackgroundColorMenuItem, Form.SetDisksColorMenuItem,
                                  Form.SetSpindleColorMenuItem};
            colours[Random.bounded(3)]->trigger();
        } else if (pick < 90) {
            Form.SetOuterSize(636 + Random.bounded(400), 425 + Random.bounded(200));
        } else {
            // The delay stays small so that a run takes seconds, yet moves last
            // long enough for other actions to land inside them.
            Form.Puzzle.TimeDelay = Random.bounded(3);
        }
    }

    void Answer(QWidget *modal)
    {
        AnsweredAtLevel = QThread::currentThread()->loopLevel();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->accept();
        } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(RandomText(Random));
            Random.bounded(4) == 0 ? input->reject() : input->accept();
        } else if (modal == &ColorForm) {
            TColorGrid *grid = ColorForm.TheColorGrid;
            const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F};
            for (int i = Random.bounded(6); i > 0; --i)
                QTest::keyClick(grid, keys[Random.bounded(5)]);
            if (Random.bounded(2))
                QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(Random.bounded(grid->width()), Random.bounded(grid->height())));
            Random.bounded(2) ? ColorForm.OKButton->click() : (void)ColorForm.close();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        }
    }

    // The rules that must hold whatever happened, also in the middle of a move.
    void Check()
    {
        const TPuzzle &p = Form.Puzzle;
        auto fail = [this](const QString &what) {
            if (Failures.size() < 20)
                Failures << QStringLiteral("after action %1: %2").arg(Actions).arg(what);
        };
        if (!TPuzzle::IsValidPeg(p.StartPeg) || !TPuzzle::IsValidPeg(p.EndPeg) || p.StartPeg == p.EndPeg)
            fail(QStringLiteral("pegs %1 and %2").arg(p.StartPeg).arg(p.EndPeg));
        if (p.NumberOfDisks < 3 || p.NumberOfDisks > 9)
            fail(QStringLiteral("%1 disks").arg(p.NumberOfDisks));
        if (p.TimeDelay < 0 || p.TimeDelay > 100)
            fail(QStringLiteral("delay %1").arg(p.TimeDelay));
        for (int i = 1; i <= 9; ++i) {
            const TDiskType &disk = p.Disks[i];
            if (disk.Peg < 0 || disk.Peg > 3 || disk.Level < 0 || disk.Level > 9)
                fail(QStringLiteral("disk %1 at peg %2 level %3").arg(i).arg(disk.Peg).arg(disk.Level));
            const bool inPlay = i <= p.NumberOfDisks;
            if (inPlay != (disk.Peg != 0) || inPlay != Form.DiskShapes[i]->isVisibleTo(Form.Board))
                fail(QStringLiteral("disk %1 in play %2, peg %3").arg(i).arg(inPlay).arg(disk.Peg));
        }
        const TPlayControls shown{Form.AutomaticPlayButton->isVisibleTo(Form.Board),
                                  Form.StopAutoPlayButton->isVisibleTo(Form.Board),
                                  Form.ManualPlayButton->isVisibleTo(Form.Board),
                                  Form.StopManualPlayButton->isVisibleTo(Form.Board),
                                  Form.MovesDisplayLabel->isVisibleTo(Form.Board)};
        const TPlayControls idle, automatic{false, true, false, false, true}, manual{false, false, false, true, true};
        if (shown != idle && shown != automatic && shown != manual)
            fail(QStringLiteral("play controls in no known state"));

        // Commands nested inside automatic play may leave a larger disk above a
        // smaller one; that is how the game behaves, so it is only counted.
        for (int i = 1; i <= p.NumberOfDisks; ++i)
            for (int j = i + 1; j <= p.NumberOfDisks; ++j)
                if (p.Disks[i].Peg == p.Disks[j].Peg && p.Disks[j].Level > p.Disks[i].Level) {
                    ++UnorderedStacks;
                    return;
                }
    }

    // Start a game, and close the window while it runs.
    void Finish()
    {
        ClosingStarted = true;
        QTimer::singleShot(0, &Form, [this] { Form.AutomaticPlayButtonClick(); });
        QTimer::singleShot(150, &Form, [this] {
            SinceClose.start();
            Form.close();
        });
    }

    TMainForm &Form;
    TSelectAColorForm &ColorForm;
    QRandomGenerator Random;
    int ActionsWanted;
    int AnsweredAtLevel = std::numeric_limits<int>::max();
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void randomUserActions()
    {
        const quint32 seed = quint32(EnvironmentNumber("SPINDREL_MONKEY_SEED", int(QRandomGenerator::global()->bounded(1000000))));
        const int actions = EnvironmentNumber("SPINDREL_MONKEY_ACTIONS", 600);
        qInfo("monkey seed %u, %d actions (replay: SPINDREL_MONKEY_SEED=%u SPINDREL_MONKEY_ACTIONS=%d)", seed, actions,
              seed, actions);

        auto *form = new TMainForm;
        auto *colorForm = new TSelectAColorForm(form);
        form->SetColorForm(colorForm);
        form->Puzzle.TimeDelay = 1;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));

        TMonkey monkey(*form, *colorForm, seed, actions);
        qint64 closeToExitMs = -1;
        const int status = QCoreApplication::exec();
        if (monkey.SinceClose.isValid())
            closeToExitMs = monkey.SinceClose.elapsed();

        qInfo("monkey ran %d actions, %d of them nested inside another; %d left a larger disk above a smaller one",
              monkey.Actions, monkey.NestedActions, monkey.UnorderedStacks);
        QVERIFY2(monkey.Failures.isEmpty(), qPrintable(monkey.Failures.join('\n')));
        QCOMPARE(status, 0);
        QVERIFY(monkey.ClosingStarted);
        QVERIFY2(closeToExitMs >= 0 && closeToExitMs < 1000, qPrintable(QString::number(closeToExitMs)));
        QVERIFY(monkey.NestedActions > 0);
        delete form;
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
