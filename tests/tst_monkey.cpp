// SPDX-License-Identifier: GPL-3.0-or-later
//
// A long random run of everything a player can do to the real main window:
// the pointer and a finger over every part of the board and off it, the
// keys, the buttons, every menu command with the dialogs and boxes it opens,
// resizes, maximising and closing (and a fresh window after). Most actions
// land in the middle of a disk's move, nested in one another, inside the
// computer's game and its finish. After every action the board's rules are
// checked, and whenever nothing moves, what the player sees and hears is
// checked against the record.
//
// Everything random comes from one seed, and every action is tied to an
// animation step rather than to the wall clock, so a seed replays the same
// run exactly, on any machine and under any load:
//
//   SPINDREL_MONKEY_SEED=1234 SPINDREL_MONKEY_ACTIONS=20000 tests/tst_monkey
//
// Without them a short fixed set of seeds runs.
#include <QtTest>

#include "quietplatform.h"

#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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
#include "puzzle/scramble.h"
#include "puzzle/boarddescription.h"
#include "puzzle/play.h"
#include "window/announcer.h"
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

// The count a heard line names: the counter's caption in a move or at a
// game's start, the computer's progress, a won game's verdict; -1 for none.
int CountNamed(const QString &heard)
{
    static const QRegularExpression patterns[] = {QRegularExpression(QStringLiteral("# moves = (\\d+)")),
                                                  QRegularExpression(QStringLiteral("^Move (\\d+) of \\d+")),
                                                  QRegularExpression(QStringLiteral("^(\\d+) moves?(?: in \\d+:\\d\\d)?[:,]"))};
    for (const QRegularExpression &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(heard);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return -1;
}

const QString FinishingRefusal = QStringLiteral("The computer is finishing the game. Escape stops it.");

// The player: acts at random on one window after another, answers what
// they open, and checks what shows.
class TMonkey : public QObject {
public:
    TMonkey(quint32 seed, int actions) : Random(seed), ActionsWanted(actions)
    {
        qApp->installEventFilter(this);
        // A scrambled tower from the seed too, so that a run replays.
        TMainForm::SetScrambleDraw(
            [this] { return Scramble::MinNumber + int(Random.bounded(Scramble::MaxNumber - Scramble::MinNumber + 1)); });
    }
    ~TMonkey() override
    {
        TMainForm::SetScrambleDraw({});
        qApp->removeEventFilter(this);
    }

    // One window's life, from its showing to its closing: by the player, or
    // once every action has been made.
    void Live(TGame &game)
    {
        Form = &game.Form;
        ColorForm = &game.ColorForm;
        ClosingStarted = Closed = Pending = false;
        StepsToNext = CloseAtStep = Depth = 0;
        LastCountHeard = MixedStacking = -1;
        Congratulations.clear();
        ComputerReports.clear();
        ++Windows;
        const QMetaObject::Connection stepped = connect(Form, &TMainForm::DiskStepped, this, &TMonkey::Stepped);
        Post(&TMonkey::NextAction);
        const int status = QCoreApplication::exec();
        disconnect(stepped);
        if (status != 0)
            Fail(QStringLiteral("the event loop ended with %1").arg(status));
        if (!Form->IsClosing())
            Fail(QStringLiteral("the event loop ended with the window open"));
        Form = nullptr;
        ColorForm = nullptr;
    }

    bool Done() const { return Actions >= ActionsWanted; }

    int Actions = 0;
    int Steps = 0;
    int NestedActions = 0;
    int DeepestNesting = 0;
    int Windows = 0;
    int Settled = 0;
    int StepsAfterClosing = 0;
    int DialogsAfterClosing = 0;
    int FinishingPresses = 0;
    int UnorderedStacks = 0;
    int Answers = 0;
    QStringList Failures;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Everything a screen reader is told shows as a notification, once.
        if (event->type() == QEvent::Show) {
            auto *note = qobject_cast<TAnnouncement *>(watched);
            if (note && !note->property("heard").toBool()) {
                note->setProperty("heard", true);
                LastHeard = note->Message();
                const int count = CountNamed(LastHeard);
                if (count >= 0)
                    LastCountHeard = count;
            }
        }
        return false;
    }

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
        // While a dialog or box is up, the window takes no input.
        if (!Pending && !QApplication::activeModalWidget() && --StepsToNext <= 0)
            Post(&TMonkey::NextAction);
    }

    void NextAction()
    {
        Pending = false;
        if (QApplication::activeModalWidget())
            Fail(QStringLiteral("an action came due while a dialog was open"));
        if (Done() && !ClosingStarted) {
            StartClosing();
        } else if (!ClosingStarted) {
            ++Actions;
            StepsToNext = 1 + Random.bounded(60);
            if (Depth > 0)
                ++NestedActions;
            if (Form->Game().State() == TPlayState::AutomaticPlay)
                MixedStacking = Form->Game().Stacking();
            ++Depth;
            DeepestNesting = qMax(DeepestNesting, Depth);
            Act();
            --Depth;
        }
        Check();
        // Back at the top with nothing moving: what the player sees and
        // hears, then the next action, or the close the moves ended before.
        if (Depth == 0 && !Pending) {
            if (!ClosingStarted) {
                CheckSettled();
                Post(&TMonkey::NextAction);
            } else if (!Closed) {
                CloseWindow();
            }
        }
    }

    void CloseWindow()
    {
        Pending = false;
        // The hand leaves the board as the window goes.
        if (FingerDown)
            Drive(*Form).TouchUpAt(RandomPoint());
        FingerDown = false;
        if (PointerDown)
            Drive(*Form).ReleaseAt(RandomPoint());
        PointerDown = false;
        Closed = true;
        Form->close();
    }

    // The window closes now, or a drawn number of steps into whatever
    // moves; often a game is started first, so that something does.
    void StartClosing()
    {
        ClosingStarted = true;
        CloseAtStep = 1 + Random.bounded(200);
        if (Random.bounded(2) && Drive(*Form).AutomaticPlayShown()) {
            ++Depth;
            QTest::mouseClick(BoardOf(*Form).AutomaticPlayButton, Qt::LeftButton);
            --Depth;
        }
    }

    // A point of the window over the board, its disks, its pegs, or
    // anywhere else in the window (the menu bar, the status bar), in the
    // board's coordinates.
    QPoint RandomPoint()
    {
        const TBoardDriver drive(*Form);
        const TBoard &board = BoardOf(*Form);
        const int pick = Random.bounded(10);
        if (pick < 4) {
            const int disk = 1 + Random.bounded(Form->Game().Settings.NumberOfDisks);
            const QRect rect = drive.DiskRect(disk);
            return InWindow({rect.x() + Random.bounded(qMax(1, rect.width())),
                             rect.y() + Random.bounded(qMax(1, rect.height()))});
        }
        if (pick < 6)
            return InWindow(drive.OverPeg(1 + Random.bounded(PegCount))
                            + QPoint(Random.bounded(21) - 10, Random.bounded(200)));
        const QPoint windowTop = board.mapFrom(Form, QPoint(0, 0));
        return InWindow({windowTop.x() + Random.bounded(Form->width()), windowTop.y() + Random.bounded(Form->height())});
    }

    // `point` (board coordinates) kept inside the window.
    QPoint InWindow(QPoint point) const
    {
        const QRect window(BoardOf(*Form).mapFrom(Form, QPoint(0, 0)), Form->windowHandle()->size());
        return {qBound(window.left(), point.x(), window.right()), qBound(window.top(), point.y(), window.bottom())};
    }

    // The keys reach the window only while it is active, as a player's do:
    // a player clicks it first.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        if (QApplication::activeWindow() != Form) {
            Form->activateWindow();
            QCoreApplication::processEvents();
        }
        QTest::keyClick(Form->windowHandle(), key, modifiers);
    }

    // A press of a peg, by its button or its key, while the computer
    // finishes is refused and said so.
    void PressPeg(int peg, int how)
    {
        const bool finishing = Form->Game().Finishing();
        Trace(QStringLiteral("peg %1 by %2").arg(peg).arg(how == 0 ? "button" : how == 1 ? "key" : "keypad"));
        if (how == 0)
            QTest::mouseClick(BoardOf(*Form).PegButtons()[peg - 1], Qt::LeftButton);
        else
            Type(Qt::Key(Qt::Key_0 + peg), how == 1 ? Qt::NoModifier : Qt::KeypadModifier);
        if (finishing && !Form->IsClosing()) {
            ++FinishingPresses;
            if (LastHeard != FinishingRefusal)
                Fail(QStringLiteral("a press of peg %1 while the computer finished: heard \"%2\"").arg(peg).arg(LastHeard));
        }
    }

    // Letting go of a disk, or a press, with the mouse or a finger: a move
    // it makes in the player's game is heard as that move, with its count,
    // and not as a disk going back.
    void LetGo(QPoint point, bool finger)
    {
        Trace(QStringLiteral("%1 at %2,%3").arg(finger ? "finger up" : "mouse release").arg(point.x()).arg(point.y()));
        const TPuzzle &p = Form->Game();
        const bool manual = p.State() == TPlayState::ManualPlay;
        const int count = p.MoveCount();
        const int nested = NestedActions;
        const int answers = Answers;
        finger ? Drive(*Form).TouchUpAt(point) : Drive(*Form).ReleaseAt(point);
        if (manual && p.MoveCount() == count + 1 && nested == NestedActions && answers == Answers
            && !Form->IsClosing() && CountNamed(LastHeard) != p.MoveCount())
            Fail(QStringLiteral("move %1, made by letting go, heard as \"%2\"").arg(p.MoveCount()).arg(LastHeard));
    }

    // Moving the mouse or a finger: while a disk flies no other disk moves
    // with it.
    void MoveOver(QPoint point, bool finger)
    {
        Trace(QStringLiteral("%1 to %2,%3").arg(finger ? "finger move" : "mouse move").arg(point.x()).arg(point.y()));
        const TPuzzle &p = Form->Game();
        const bool flying = p.AnyInTheAir();
        std::array<QRect, MaxNumberOfDisks + 1> before;
        for (int i = 1; i <= MaxNumberOfDisks; ++i)
            before[i] = BoardOf(*Form).DiskRect(i);
        finger ? Drive(*Form).TouchMoveTo(point) : Drive(*Form).MoveTo(point);
        for (int i = 1; flying && !Form->IsClosing() && i <= p.Settings.NumberOfDisks; ++i)
            if (!p.InTheAir(i) && BoardOf(*Form).DiskRect(i) != before[i])
                Fail(QStringLiteral("disk %1 moved by the pointer while a disk flew").arg(i));
    }

    // Every command of the menus, as they list them, but the help
    // document's, which starts another program.
    QList<QAction *> MenuCommands() const
    {
        QList<QAction *> commands;
        for (QAction *menuAction : Form->menuBar()->actions())
            if (QMenu *menu = menuAction->menu())
                for (QAction *item : menu->actions())
                    if (!item->isSeparator() && !item->menu() && item->isEnabled()
                        && item->objectName() != QLatin1String("HelpIntroductionMenuItem"))
                        commands << item;
        return commands;
    }

    // One user action; many of them animate, and so run the event loop.
    void Act()
    {
        TBoardDriver drive(*Form);
        const int pick = Random.bounded(1000);
        if (pick < 140) {
            PressPeg(1 + Random.bounded(PegCount), Random.bounded(3));
        } else if (pick < 200) {
            // H, F, Escape, B, and the focus moved and its button pressed.
            const Qt::Key keys[] = {Qt::Key_H, Qt::Key_F, Qt::Key_Escape, Qt::Key_B, Qt::Key_Tab, Qt::Key_Backtab,
                                    Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
            const Qt::Key key = keys[Random.bounded(int(std::size(keys)))];
            const bool stopsFinish = key == Qt::Key_Escape && Form->Game().Finishing() && !PointerDown && !FingerDown;
            Trace(QKeySequence(key).toString());
            Type(key);
            if (stopsFinish && Form->Game().Finishing() && !Form->IsClosing())
                Fail(QStringLiteral("Escape did not stop the computer's finish"));
        } else if (pick < 500) {
            // The mouse: presses, moves and releases, each on its own, so
            // that a drag's parts land anywhere in what moves.
            const int what = Random.bounded(10);
            const QPoint point = RandomPoint();
            if (FingerDown) {
                FingerDown = false;
                LetGo(point, true);
            } else if (!PointerDown && what < 4) {
                PointerDown = true;
                Trace(QStringLiteral("mouse press at %1,%2").arg(point.x()).arg(point.y()));
                drive.PressAt(point);
            } else if (!PointerDown && what == 4) {
                Trace(QStringLiteral("double click at %1,%2").arg(point.x()).arg(point.y()));
                drive.DoubleClickAt(point);
            } else if (PointerDown && what < 4) {
                PointerDown = false;
                LetGo(point, false);
            } else {
                // Small moves past the drag distance from where it is, or
                // anywhere.
                const QPoint to = what < 8 ? point : InWindow(LastPointer + QPoint(Random.bounded(41) - 20, Random.bounded(41) - 20));
                MoveOver(to, false);
            }
            LastPointer = point;
        } else if (pick < 620) {
            // A finger: the toolkit makes mouse events of it.
            const QPoint point = RandomPoint();
            if (PointerDown) {
                PointerDown = false;
                LetGo(point, false);
            } else if (!FingerDown) {
                FingerDown = true;
                Trace(QStringLiteral("finger down at %1,%2").arg(point.x()).arg(point.y()));
                drive.TouchAt(point);
            } else if (Random.bounded(3) == 0) {
                FingerDown = false;
                LetGo(point, true);
            } else {
                MoveOver(point, true);
            }
        } else if (pick < 720) {
            QList<QPushButton *> shown;
            const TBoard &board = BoardOf(*Form);
            for (QPushButton *button : {board.AutomaticPlayButton, board.StopAutoPlayButton, board.ManualPlayButton,
                                        board.StopManualPlayButton})
                if (button->isVisible())
                    shown << button;
            if (shown.isEmpty())
                Fail(QStringLiteral("no play button shown"));
            else {
                QPushButton *button = shown[Random.bounded(int(shown.size()))];
                Trace(button->objectName());
                QTest::mouseClick(button, Qt::LeftButton);
            }
        } else if (pick < 920) {
            const QList<QAction *> commands = MenuCommands();
            QAction *command = commands[Random.bounded(int(commands.size()))];
            Trace(command->objectName());
            command->trigger();
        } else if (pick < 975) {
            const QSize size(636 + Random.bounded(400), 425 + Random.bounded(200));
            Trace(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
            Form->SetOuterSize(size.width(), size.height());
        } else if (pick < 995) {
            Trace(Form->isMaximized() ? QStringLiteral("restore") : QStringLiteral("maximise"));
            Form->isMaximized() ? Form->showNormal() : Form->showMaximized();
        } else {
            Trace(QStringLiteral("close"));
            StartClosing();
        }
    }

    // A dialog's button, clicked; with the left button or a finger held
    // on the board, pressed from the keyboard instead.
    void Press(QAbstractButton *button)
    {
        if (PointerDown || FingerDown)
            button->click();
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }

    // Dialogs and boxes are answered with their own buttons and keys.
    void Answer(QDialog *dialog)
    {
        ++Answers;
        if (Closed)
            ++DialogsAfterClosing;
        Trace(QStringLiteral("answers %1 \"%2\"").arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle()));
        // Keys go to the active window: to the dialog once it has come to
        // the front, and until then to the main window's shortcuts, which
        // a player would not be typing at.
        const bool typing = QApplication::activeWindow() == dialog;
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            const TPuzzle &p = Form->Game();
            // The tower may be carried again outside a play, and is
            // congratulated again: once for each count it was carried with.
            if (box->text().startsWith(QLatin1String("Congradulations"))) {
                if (!p.AllDisksOnEndPeg())
                    Fail(QStringLiteral("congratulated with the tower not on the ending peg"));
                if (++Congratulations[{p.Session(), p.MoveCount()}] > 1)
                    Fail(QStringLiteral("a won game congratulated twice"));
                if (!box->text().contains(QStringLiteral(" %1 move").arg(p.MoveCount())))
                    Fail(QStringLiteral("congratulated on other moves than %1: %2").arg(p.MoveCount()).arg(box->text()));
            } else if (box->text().startsWith(QLatin1String("The computer used"))) {
                if (++ComputerReports[p.Session()] > 1)
                    Fail(QStringLiteral("the computer's game reported twice"));
            }
            Press(box->button(QMessageBox::Ok));
        } else if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            input->setTextValue(RandomText(Random));
            const auto buttons = input->findChildren<QPushButton *>();
            const QString wanted = Random.bounded(4) == 0 ? QStringLiteral("Cancel") : QStringLiteral("OK");
            for (QPushButton *button : buttons)
                if (button->text() == wanted)
                    Press(button);
        } else if (dialog == ColorForm) {
            TColorGrid *grid = ColorForm->TheColorGrid;
            const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F};
            for (int i = typing ? Random.bounded(6) : 0; i > 0; --i)
                QTest::keyClick(grid, keys[Random.bounded(5)]);
            if (Random.bounded(2) && !PointerDown && !FingerDown)
                QTest::mouseClick(grid, Qt::LeftButton, {},
                                  QPoint(Random.bounded(grid->width()), Random.bounded(grid->height())));
            Random.bounded(2) ? Press(ColorForm->OKButton) : (void)ColorForm->close();
        } else {
            Random.bounded(2) && typing ? QTest::keyClick(dialog, Qt::Key_Escape) : (void)dialog->close();
        }
    }

    // With SPINDREL_MONKEY_TRACE set, every action is printed as it starts,
    // indented by its nesting, to follow a failing seed.
    void Trace(const QString &what) const
    {
        if (Tracing)
            qInfo("%*s%d: %s", 2 * Depth, "", Actions, qPrintable(what));
    }

    void Fail(const QString &what)
    {
        if (Failures.size() < 20)
            Failures << QStringLiteral("window %1, after action %2: %3").arg(Windows).arg(Actions).arg(what);
    }

    // The rules that hold whatever happened, in the middle of a move and
    // while the window closes alike.
    void Check()
    {
        const TPuzzle &p = Form->Game();
        if (!TPuzzle::IsValidPeg(p.Settings.StartPeg) || !TPuzzle::IsValidPeg(p.Settings.EndPeg) || p.Settings.StartPeg == p.Settings.EndPeg)
            Fail(QStringLiteral("pegs %1 and %2").arg(p.Settings.StartPeg).arg(p.Settings.EndPeg));
        if (p.Settings.NumberOfDisks < 3 || p.Settings.NumberOfDisks > 9)
            Fail(QStringLiteral("%1 disks").arg(p.Settings.NumberOfDisks));
        if (p.Settings.TimeDelay < 0 || p.Settings.TimeDelay > 100)
            Fail(QStringLiteral("delay %1").arg(p.Settings.TimeDelay));
        if (!RecordsInRange(p))
            Fail(QStringLiteral("disk records out of range"));
        // The player may move while the computer plays, and the computer's
        // next moves, which follow its plan unchecked, may then put a larger
        // disk on a smaller one until the tower is restacked. Otherwise never.
        if (!StacksAreSound(p)) {
            if (p.Stacking() == MixedStacking)
                ++UnorderedStacks;
            else
                Fail(QStringLiteral("a larger disk recorded above a smaller one"));
        }
        TBoard &board = BoardOf(*Form);
        for (int i = 1; i <= MaxNumberOfDisks; ++i)
            if ((i <= p.Settings.NumberOfDisks) != board.DiskShapes[i]->IsShown())
                Fail(QStringLiteral("disk %1 shown though out of play, or hidden in play").arg(i));
        // A won game's count and verdict stay beside the start buttons.
        TPlayControls shown = ShownControls();
        TPlayControls wonGame = TPlayControls::For(TPlayState::Idle);
        wonGame.MovesShown = wonGame.VerdictShown = wonGame.ClockShown = true;
        if (shown != TPlayControls::For(TPlayState::Idle) && shown != TPlayControls::For(TPlayState::AutomaticPlay)
            && shown != TPlayControls::For(TPlayState::ManualPlay) && shown != wonGame)
            Fail(QStringLiteral("play controls in no known state"));
    }

    TPlayControls ShownControls() const
    {
        const TBoard &board = BoardOf(*Form);
        return {board.AutomaticPlayButton->isVisibleTo(&board), board.StopAutoPlayButton->isVisibleTo(&board),
                board.ManualPlayButton->isVisibleTo(&board), board.StopManualPlayButton->isVisibleTo(&board),
                board.MovesDisplayLabel->isVisibleTo(&board), board.VerdictLabel->isVisibleTo(&board),
                board.TimeLabel->isVisibleTo(&board)};
    }

    // With nothing moving and no command running, the board shows and says
    // what the record holds.
    void CheckSettled()
    {
        ++Settled;
        const TPuzzle &p = Form->Game();
        const TBoardDriver drive(*Form);
        const TBoard &board = BoardOf(*Form);

        // Every disk painted where it rests, but the one a hand may hold.
        QStringList away;
        for (int i = 1; i <= p.Settings.NumberOfDisks; ++i)
            if (drive.DiskRect(i) != drive.RestingPlace(i))
                away << QStringLiteral("disk %1 at %2,%3, recorded on peg %4 at level %5")
                            .arg(i)
                            .arg(drive.DiskRect(i).x())
                            .arg(drive.DiskRect(i).y())
                            .arg(p.Disks()[i].Peg)
                            .arg(p.Disks()[i].Level);
        if (away.size() > (PointerDown || FingerDown ? 1 : 0))
            Fail(QStringLiteral("painted away from its record's place: %1").arg(away.join(QStringLiteral("; "))));

        // The play is one a player left: no game runs by itself any more.
        if (p.State() != TPlayState::Idle && p.State() != TPlayState::ManualPlay)
            Fail(QStringLiteral("play state %1 with nothing running").arg(int(p.State())));
        if (p.Finishing())
            Fail(QStringLiteral("the computer finishing with nothing running"));
        TPlayControls expected = TPlayControls::For(p.State());
        if (p.State() == TPlayState::Idle && p.LastEnd() == TPlayEnd::Won && board.VerdictLabel->isVisibleTo(&board))
            expected.MovesShown = expected.VerdictShown = expected.ClockShown = true;
        if (ShownControls() != expected)
            Fail(QStringLiteral("the play buttons and counter do not match the play state %1").arg(int(p.State())));

        // The counter, its name and the last count heard.
        if (drive.CounterShown()) {
            // After a won game the counter stays with its count, while moves
            // made outside a play are still counted.
            const int count = drive.VerdictShown() ? CountNamed(drive.Verdict()) : p.MoveCount();
            if (drive.Counter() != QString::fromStdString(Play::MovesCaption(count)))
                Fail(QStringLiteral("the counter shows \"%1\", the record %2").arg(drive.Counter()).arg(count));
            if (board.MovesDisplayLabel->accessibleName() != QString::fromStdString(DescribeCount(count)))
                Fail(QStringLiteral("the counter is named \"%1\", the record %2")
                         .arg(board.MovesDisplayLabel->accessibleName())
                         .arg(count));
            if (LastCountHeard != count)
                Fail(QStringLiteral("the last count heard was %1, the record %2").arg(LastCountHeard).arg(count));
        }

        // The marks: a pick still pending, the next move from here.
        const TBoardMarks marks = drive.Marks();
        if (marks.PickedDisk != 0
            && (p.AwaitingSource() || marks.PickedDisk != p.GetTopDiskOnSpindle(p.SourcePeg())))
            Fail(QStringLiteral("disk %1 marked picked, but not the pick's").arg(marks.PickedDisk));
        if (marks.HintDisk != 0) {
            const std::vector<TSolutionMove> rest = Play::RestOfTheGame(p);
            if (p.State() != TPlayState::ManualPlay || rest.empty() || rest.front().Disk != marks.HintDisk
                || rest.front().To != marks.HintPeg)
                Fail(QStringLiteral("disk %1 to peg %2 marked as the next move, which it is not")
                         .arg(marks.HintDisk)
                         .arg(marks.HintPeg));
        }

        // A won game was congratulated, once; the computer's game reported.
        if (p.State() == TPlayState::Idle && p.LastEnd() == TPlayEnd::Won && drive.VerdictShown()) {
            const int times = Congratulations.value({p.Session(), CountNamed(drive.Verdict())});
            if (times != 1)
                Fail(QStringLiteral("a won game congratulated %1 times").arg(times));
        }
        if (p.State() == TPlayState::Idle && p.LastEnd() == TPlayEnd::Finished && ComputerReports.value(p.Session()) != 1)
            Fail(QStringLiteral("the computer's game reported %1 times").arg(ComputerReports.value(p.Session())));
    }

    TMainForm *Form = nullptr;
    TSelectAColorForm *ColorForm = nullptr;
    const bool Tracing = qEnvironmentVariableIsSet("SPINDREL_MONKEY_TRACE");
    QRandomGenerator Random;
    int ActionsWanted;
    int StepsToNext = 0;
    int CloseAtStep = 0;
    int Depth = 0;
    bool Pending = false;
    bool ClosingStarted = false;
    bool Closed = false;
    // The left button, or a finger, is down.
    bool PointerDown = false;
    bool FingerDown = false;
    QPoint LastPointer;
    // The stacking of the tower on which the player acted while the
    // computer played, -1 for none.
    int MixedStacking = -1;
    QString LastHeard;
    int LastCountHeard = -1;
    // The congratulations, by session and count, and the computer's
    // reports, by session.
    QHash<QPair<int, int>, int> Congratulations;
    QHash<int, int> ComputerReports;
    TDialogWatcher Watcher{[this](QDialog *dialog) { Answer(dialog); }};
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void randomUserActions_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("actions");
        const int seed = EnvironmentNumber("SPINDREL_MONKEY_SEED", -1);
        const int actions = EnvironmentNumber("SPINDREL_MONKEY_ACTIONS", 1500);
        if (seed >= 0) {
            QTest::addRow("seed %d", seed) << quint32(seed) << actions;
            return;
        }
        for (quint32 fixed : {1u, 2u, 3u})
            QTest::addRow("seed %u", fixed) << fixed << actions;
    }

    // Once a window has begun closing: no disk takes another step and no
    // dialog or box opens.
    void randomUserActions()
    {
        QFETCH(quint32, seed);
        QFETCH(int, actions);
        qInfo("monkey seed %u, %d actions (replay: SPINDREL_MONKEY_SEED=%u SPINDREL_MONKEY_ACTIONS=%d)", seed,
              actions, seed, actions);

        TMonkey monkey(seed, actions);
        while (!monkey.Done()) {
            TVirtualClock clock;
            TGame game(FindProgramDirectory());
            game.Form.SetAnimationClock(&clock);
            game.Form.show();
            game.Form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&game.Form));
            monkey.Live(game);
        }

        qInfo("monkey ran %d actions in %d windows over %d animation steps, %d of them nested inside another (at "
              "most %d deep), %d checked at rest; %d presses while the computer finished; %d checks found a larger "
              "disk above a smaller one after the player moved during the computer's game",
              monkey.Actions, monkey.Windows, monkey.Steps, monkey.NestedActions, monkey.DeepestNesting,
              monkey.Settled, monkey.FinishingPresses, monkey.UnorderedStacks);
        QVERIFY2(monkey.Failures.isEmpty(), qPrintable(monkey.Failures.join('\n')));
        QCOMPARE(monkey.StepsAfterClosing, 0);
        QCOMPARE(monkey.DialogsAfterClosing, 0);
        QCOMPARE(monkey.Actions, actions);
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
