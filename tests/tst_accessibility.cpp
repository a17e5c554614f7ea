// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader meets, through Qt's accessibility interfaces (no D-Bus
// needed): the board and its shapes, the peg buttons in manual play, the move
// counter, the colour grid and the boxes. Qt sends its change events only to
// an active screen reader bridge, which the offscreen platform lacks: the
// tests read the texts and states that those events carry.
#include <QtTest>

#include "quietplatform.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include "dialogs/aboutform.h"
#include "dialogs/colorgrid.h"
#include "dialogs/selectacolorform.h"
#include "modalhelper.h"
#include "stepscheduler.h"
#include "virtualclock.h"
#include "window/announcer.h"
#include "window/speechpace.h"
#include "app/game.h"
#include "dialogs/programdirectory.h"
#include "boarddriver.h"
#include "formparts.h"
#include "shownform.h"
#include "window/mainform.h"
#include "window/shape.h"

namespace {

QString Text(QObject *object, QAccessible::Text which)
{
    return QAccessible::queryAccessibleInterface(object)->text(which);
}

QStringList ChildNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

// Every name in the tree below `iface`.
QStringList AllNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name) << AllNames(iface->child(i));
    return names;
}

using TFixture = TShownGame;

// Every message still in place, oldest first.
QStringList Kept(const TAnnouncer *announcer)
{
    QStringList messages;
    for (const TAnnouncement *note : announcer->findChildren<TAnnouncement *>(Qt::FindDirectChildrenOnly))
        messages << note->Message();
    return messages;
}

// The notifications in view below `root`: what a screen reader would say.
QList<QAccessibleInterface *> Notifications(QWidget *root)
{
    QList<QAccessibleInterface *> found;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        if (iface && iface->role() == QAccessible::Notification && !iface->state().invisible)
            found << iface;
    }
    return found;
}

// Every message from its making on, however many come.
class TListener : public QObject {
public:
    explicit TListener(TAnnouncer *announcer) { announcer->installEventFilter(this); }
    QStringList Heard;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A message is shown, and so polished, once it has its words.
        if (event->type() == QEvent::ChildPolished)
            if (auto *note = qobject_cast<TAnnouncement *>(static_cast<QChildEvent *>(event)->child()))
                Heard << note->Message();
        return false;
    }
};

bool InStatusBar(QAccessibleInterface *iface)
{
    for (QAccessibleInterface *up = iface->parent(); up; up = up->parent())
        if (up->role() == QAccessible::StatusBar)
            return true;
    return false;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // One object says where every disk is; the shapes in play have names,
    // the disks out of play are not there at all.
    void boardInWords()
    {
        TFixture fixture;
        QVERIFY(fixture.Show(3));
        TMainForm &form = fixture.Form;
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(&BoardOf(form));
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Peg 1, start: disks 3 to 1. Peg 2: empty. Peg 3, end: empty."));
        const QStringList names = ChildNames(board);
        for (const char *name : {"Peg 1", "Peg 2", "Peg 3", "Base", "Disk 1", "Disk 2", "Disk 3", "START", "END", "1",
                                 "2", "3", "Start Automatic Play", "Start Manual Play"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
        for (const char *name : {"Disk 4", "Disk 9", "Stop Automatic Play"})
            QVERIFY2(!names.contains(QLatin1String(name)), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(BoardOf(form).DiskShapes[2])->role(), QAccessible::Graphic);
        QCOMPARE(Text(BoardOf(form).DiskShapes[2], QAccessible::Description), QStringLiteral("peg 1, level 2"));

        Drive(form).PressPeg(1);
        Drive(form).PressPeg(2);
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Peg 1, start: disks 3 and 2. Peg 2: disk 1. Peg 3, end: empty."));
        QCOMPARE(Text(BoardOf(form).DiskShapes[1], QAccessible::Description), QStringLiteral("peg 2, level 1"));
    }

    // The painted parts are objects of their own among the board's
    // children, in the order they always had, each where it is painted.
    void partsAreObjectsOfTheirOwn()
    {
        TFixture fixture;
        QVERIFY(fixture.Show(3));
        TMainForm &form = fixture.Form;
        TBoard &board = BoardOf(form);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&board);
        QCOMPARE(ChildNames(iface), QStringList({"Peg 3", "Peg 2", "Peg 1", "Base", "START", "END", "Disk 1", "Disk 2",
                                                 "Disk 3", "Start Automatic Play", "1", "2", "3", "Start Manual Play"}));
        for (TShape *part : {board.Spindle2, board.SpindleBase, board.DiskShapes[3]}) {
            QAccessibleInterface *child = QAccessible::queryAccessibleInterface(part);
            QCOMPARE(child->role(), QAccessible::Graphic);
            QCOMPARE(child->parent()->object(), &board);
            QCOMPARE(iface->child(iface->indexOfChild(child)), child);
            QCOMPARE(child->rect(), QRect(board.mapToGlobal(part->Rect().topLeft()), part->Rect().size()));
            QVERIFY(!child->state().invisible);
            QCOMPARE(board.findChild<TShape *>(part->objectName()), part);
        }
        QCOMPARE(iface->indexOfChild(QAccessible::queryAccessibleInterface(board.DiskShapes[4])), -1);
    }

    // A new game's counter is read as its count from the start: 0, not the
    // last game's.
    void counterReadFromTheStart()
    {
        TFixture fixture;
        QVERIFY(fixture.Show(3));
        TMainForm &form = fixture.Form;
        const TBoardDriver drive = Drive(form);
        drive.StartManualPlay();
        drive.PressPeg(1);
        drive.PressPeg(3);
        QCOMPARE(Text(BoardOf(form).MovesDisplayLabel, QAccessible::Name), QStringLiteral("1 move"));
        drive.StopManualPlay();
        drive.StartManualPlay();
        QCOMPARE(Text(BoardOf(form).MovesDisplayLabel, QAccessible::Name), QStringLiteral("0 moves"));
    }

    // What a screen reader hears as a manual game goes on: each fact once,
    // as a notification in the status bar that it speaks wherever the focus
    // is. The buttons keep their names, and their hints as descriptions.
    void spokenManualGame()
    {
        TFixture fixture;
        QVERIFY(fixture.ShowActive(3)); // for the B key
        TMainForm &form = fixture.Form;
        TBoard &board = BoardOf(form);
        TAnnouncer *announcer = form.findChild<TAnnouncer *>();
        auto heard = [&] { return Text(announcer->Current(), QAccessible::Name); };

        Drive(form).StartManualPlay();
        QCOMPARE(heard(), QStringLiteral("# moves = 0. Fewest: 7."));
        Drive(form).PressPeg(1);
        QCOMPARE(heard(), QStringLiteral("Peg 1: disk 1 picked."));
        QPointer<QWidget> pick = announcer->Current();
        Drive(form).PressPeg(3);
        // A new notification for every message; the one before stays, with
        // its own words, for a screen reader still to read.
        QVERIFY(pick && pick != announcer->Current());
        QCOMPARE(Text(pick, QAccessible::Name), QStringLiteral("Peg 1: disk 1 picked."));
        QCOMPARE(heard(), QStringLiteral("Disk 1 from peg 1 to peg 3. # moves = 1."));
        Drive(form).PressPeg(2);
        QCOMPARE(heard(), QStringLiteral("Peg 2 is empty."));
        Drive(form).PressPeg(2); // refused in a box; the pick is cleared
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        Drive(form).PressPeg(1);
        form.activateWindow(); // back from the box
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_B);
        QCOMPARE(heard(), QStringLiteral("Peg 1, start: disks 3 and 2. Peg 2: empty. Peg 3, end: disk 1. "
                                         "Disk 2 on peg 1 is picked. Time: 0:00."));

        QAccessibleInterface *note = QAccessible::queryAccessibleInterface(announcer->Current());
        QCOMPARE(note->role(), QAccessible::Notification);
        QVERIFY(!note->state().invisible);
        QVERIFY(form.statusBar()->isAncestorOf(announcer->Current()));
        QCOMPARE(Text(board.Button1, QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(Text(board.Button1, QAccessible::Description), board.Button1->toolTip());
        QCOMPARE(Text(board.StopManualPlayButton, QAccessible::Description), board.StopManualPlayButton->toolTip());

        Drive(form).StopManualPlay();
        QCOMPARE(heard(), QStringLiteral("Manual play stopped."));
        Drive(form).Run("ReInitializeDisksMenuItem");
        QCOMPARE(heard(), QStringLiteral("Tower restacked. Peg 1, start: disks 3 to 1. Peg 2: empty. Peg 3, end: empty."));
    }

    // The next best move from wherever the disks stand: marked on the board
    // (the disk and its peg) and spoken, until a disk moves. A pick pending
    // stays. Outside manual play it says why nothing is shown.
    void nextBestMove_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("startPeg");
        QTest::addColumn<int>("endPeg");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<int>("peg");
        QTest::newRow("start, odd") << 3 << 1 << 3 << QList<int>{} << "Next: disk 1 from peg 1 to peg 3." << 3;
        QTest::newRow("start, even") << 4 << 1 << 3 << QList<int>{} << "Next: disk 1 from peg 1 to peg 2." << 2;
        QTest::newRow("pegs of their own") << 5 << 2 << 1 << QList<int>{} << "Next: disk 1 from peg 2 to peg 1."
                                           << 1;
        QTest::newRow("after two best moves") << 3 << 1 << 3 << QList<int>{1, 3, 1, 2}
                                              << "Next: disk 1 from peg 3 to peg 2." << 2;
        // Disk 1 went the wrong way: it must make room for disk 2 first.
        QTest::newRow("after a wrong first move") << 3 << 1 << 3 << QList<int>{1, 2}
                                                  << "Next: disk 1 from peg 2 to peg 3." << 3;
        QTest::newRow("largest disk home, the rest scattered")
            << 3 << 1 << 3 << QList<int>{1, 3, 1, 2, 3, 2, 1, 3, 2, 1} << "Next: disk 2 from peg 2 to peg 3." << 3;
        QTest::newRow("a pick pending") << 3 << 1 << 3 << QList<int>{1} << "Next: disk 1 from peg 1 to peg 3." << 3;
    }
    void nextBestMove()
    {
        QFETCH(int, disks);
        QFETCH(int, startPeg);
        QFETCH(int, endPeg);
        QFETCH(QList<int>, presses);
        QFETCH(QString, heard);
        QFETCH(int, peg);
        TFixture fixture;
        QVERIFY(fixture.Show(disks));
        TMainForm &form = fixture.Form;
        form.Game().Settings.StartPeg = startPeg;
        form.Game().Settings.EndPeg = endPeg;
        form.SettingsChanged();
        const TBoardDriver board = Drive(form);
        board.StartManualPlay();
        for (int p : presses)
            board.PressPeg(p);
        const bool picked = !form.Game().AwaitingSource();

        board.NextBestMove();
        QCOMPARE(board.Heard(), heard);
        const int disk = heard.section(' ', 2, 2).toInt();
        QCOMPARE(board.Marks(), (TBoardMarks{0, disk, peg}));
        QCOMPARE(!form.Game().AwaitingSource(), picked);

        // Made: the marks go with the move.
        const int from = heard.section(' ', 5, 5).toInt();
        if (!picked)
            board.PressPeg(from);
        board.PressPeg(peg);
        QCOMPARE(form.Game().Disks()[disk].Peg, peg);
        QCOMPARE(board.Marks(), TBoardMarks{});

        board.NextBestMove();
        board.StopManualPlay();
        QCOMPARE(board.Marks(), TBoardMarks{});
        board.NextBestMove();
        QCOMPARE(board.Heard(), QStringLiteral("Only in manual play: start it first."));
        QCOMPARE(board.StatusLine(), board.Heard());
        QCOMPARE(board.Marks(), TBoardMarks{});
    }

    // A finish is heard as the computer's game is: its first move at once,
    // then progress alone at a voice's pace with the finish's own total, its
    // last move always in full, then how the game compares with the fewest.
    void finishIsHeard()
    {
        TFixture fixture;
        QVERIFY(fixture.Show(5, 1));
        TMainForm &form = fixture.Form;
        const TBoardDriver board = Drive(form);
        board.StartManualPlay();
        for (int p : {1, 2, 2, 3})
            board.PressPeg(p);
        TListener listener(form.findChild<TAnnouncer *>());
        board.FinishFromHere();
        const QStringList said = listener.Heard;
        QVERIFY2(said.size() >= 3, qPrintable(said.join(" / ")));
        QCOMPARE(said.first(), QStringLiteral("Move 3 of 32: disk 2 from peg 1 to peg 2."));
        QCOMPARE(said.last(), QStringLiteral("32 moves in 0:02, 30 of them by the computer: 1 more than the fewest, 31."));
        QCOMPARE(said[said.size() - 2], QStringLiteral("Move 32 of 32: disk 1 from peg 1 to peg 3."));
        for (const QString &line : said.mid(1, said.size() - 3))
            QVERIFY2(QRegularExpression(QStringLiteral("^Move ([4-9]|[12][0-9]|3[01]) of 32\\.$")).match(line).hasMatch(),
                     qPrintable(line));
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
    }

    // A move outside a play is not spoken, then or later: a play that
    // starts after it is heard starting with its count and the fewest.
    void moveOutsideAPlayStaysUnspoken()
    {
        TFixture fixture;
        QVERIFY(fixture.Show(3));
        TAnnouncer *announcer = fixture.Form.findChild<TAnnouncer *>();
        const qsizetype before = Kept(announcer).size();
        Drive(fixture.Form).PressPeg(1);
        Drive(fixture.Form).PressPeg(3);
        QCOMPARE(fixture.Form.Game().Disks()[1].Peg, 3);
        Drive(fixture.Form).StartManualPlay();
        QCOMPARE(Kept(announcer).mid(before), (QStringList{"Peg 1: disk 1 picked.", "# moves = 0. Fewest: 7."}));
    }

    // While the computer's report is up, what a screen reader reads of the
    // board and the counter is the finished game, as the screen shows it;
    // the last move was heard, in full, before the report.
    void reportFindsTheBoardAsShown()
    {
        TFixture fixture;
        QVERIFY(fixture.Show(3, 1));
        TMainForm &form = fixture.Form;
        TBoard &board = BoardOf(form);
        QStringList whileShown;
        fixture.Answerer.WhileShown = [&](QMessageBox *) {
            whileShown << Text(&board, QAccessible::Description) << Text(board.MovesDisplayLabel, QAccessible::Name)
                       << Text(board.DiskShapes[3], QAccessible::Description)
                       << Kept(form.findChild<TAnnouncer *>()).last();
        };
        Drive(form).StartAutomaticPlay();
        QCOMPARE(whileShown, (QStringList{"Peg 1, start: empty. Peg 2: empty. Peg 3, end: disks 3 to 1.", "7 moves",
                                          "peg 3, level 1", "Move 7 of 7: disk 1 from peg 1 to peg 3."}));
    }

    // Stopped in the middle of a move, the computer's game counts the disk
    // that lands after the stop, and that move is the last one heard, with
    // the count the report gives.
    void lastMoveAfterAStopIsHeard_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("early") << 30;
        QTest::newRow("later") << 700;
    }
    void lastMoveAfterAStopIsHeard()
    {
        QFETCH(int, step);
        TFixture fixture;
        QVERIFY(fixture.Show(4, 10));
        TMainForm &form = fixture.Form;
        TStepScheduler steps(form);
        steps.At(step, [&] { QTest::keyClick(&form, Qt::Key_Escape); });
        Drive(form).StartAutomaticPlay();
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        const int count = form.Game().MoveCount();
        QVERIFY(count >= 1 && count < 15);
        QCOMPARE(fixture.Answerer.Boxes[0].Text,
                 QStringLiteral("The computer completed %1 moves\r\nbefore it was manually stopped!").arg(count));
        const QString last = Kept(form.findChild<TAnnouncer *>()).last();
        QVERIFY2(last.startsWith(QStringLiteral("Move %1 of 15: disk ").arg(count)), qPrintable(last));
        QCOMPARE(Text(BoardOf(form).MovesDisplayLabel, QAccessible::Name),
                 count == 1 ? QStringLiteral("1 move") : QStringLiteral("%1 moves").arg(count));
    }

    // Messages that follow close on each other are all kept, each with its
    // own name from the start; only the oldest beyond a handful go.
    void noMessageIsDropped()
    {
        TFixture fixture;
        QVERIFY(fixture.ShowActive(3));
        TMainForm &form = fixture.Form;
        TAnnouncer *announcer = form.findChild<TAnnouncer *>();
        const qsizetype before = Kept(announcer).size();
        Drive(form).StartManualPlay();
        Drive(form).PressPeg(1);
        QTest::keyClick(&form, Qt::Key_B);
        const QStringList kept = Kept(announcer).mid(before);
        QCOMPARE(kept.size(), 3);
        QCOMPARE(kept[1], QStringLiteral("Peg 1: disk 1 picked."));
        for (const TAnnouncement *note : announcer->findChildren<TAnnouncement *>()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<TAnnouncement *>(note));
            QCOMPARE(iface->text(QAccessible::Name), note->Message());
            QVERIFY(!iface->state().invisible);
        }

        for (int i = 0; i < 2 * TAnnouncer::Kept; ++i)
            QTest::keyClick(&form, Qt::Key_B);
        QCOMPARE(Kept(announcer).size(), TAnnouncer::Kept);
        for (const QString &message : Kept(announcer))
            QVERIFY(!message.isEmpty());
    }

    // When the solver's next move may be heard: not before the last
    // utterance could have been said, two seconds at least, also across a
    // wrap of the millisecond counter.
    void speechPace_data()
    {
        QTest::addColumn<uint>("saidAt");
        QTest::addColumn<int>("length");
        QTest::addColumn<uint>("now");
        QTest::addColumn<bool>("maySpeak");
        QTest::newRow("at once") << 1000u << 10 << 1000u << false;
        QTest::newRow("short, before 2 s") << 1000u << 10 << 2999u << false;
        QTest::newRow("short, at 2 s") << 1000u << 10 << 3000u << true;
        QTest::newRow("long, at 2 s") << 1000u << 45 << 3000u << false;
        QTest::newRow("long, said through") << 1000u << 45 << 4600u << true;
        QTest::newRow("across the wrap, early") << 0xFFFFFF00u << 10 << 1000u << false;
        QTest::newRow("across the wrap, late") << 0xFFFFFF00u << 10 << 2000u << true;
    }
    void speechPace()
    {
        QFETCH(uint, saidAt);
        QFETCH(int, length);
        QFETCH(uint, now);
        QFETCH(bool, maySpeak);
        TSpeechPace pace;
        QVERIFY(pace.MaySpeak(now));
        pace.Said(saidAt, length);
        QCOMPARE(pace.MaySpeak(now), maySpeak);
        pace.Restart();
        QVERIFY(pace.MaySpeak(now));
    }

    // The computer's fast game does not flood a screen reader: nothing is
    // sent for an animation step, and its moves are heard as progress, in
    // their order, no closer together than a voice can say them.
    void fastPlayIsHeardAtAVoicesPace_data()
    {
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("delay");
        QTest::newRow("6 disks, delay 0") << 6 << 0;
        QTest::newRow("6 disks, delay 1") << 6 << 1;
        QTest::newRow("4 disks, delay 10") << 4 << 10;
    }
    void fastPlayIsHeardAtAVoicesPace()
    {
        QFETCH(int, disks);
        QFETCH(int, delay);
        TFixture fixture;
        QVERIFY(fixture.Show(disks, delay));
        TMainForm &form = fixture.Form;
        TBoard &board = BoardOf(form);
        TAnnouncer *announcer = form.findChild<TAnnouncer *>();
        // What a screen reader could be told: the board's, the disks' and
        // the counter's texts, looked at after every step.
        auto told = [&] {
            QStringList texts{Text(&board, QAccessible::Description), Text(board.MovesDisplayLabel, QAccessible::Name)};
            for (int i = 1; i <= disks; ++i)
                texts << Text(board.DiskShapes[i], QAccessible::Description);
            return texts;
        };
        QStringList last = told();
        const QStringList disksAtStart = last.mid(2);
        const int moves = (1 << disks) - 1;
        bool disksToldEarly = false;
        int changes = 0;
        int steps = 0;
        QList<std::uint32_t> times;
        QStringList heard;
        // The counter's name as each thing was heard.
        QStringList counted;
        QPointer<QWidget> latest;
        QObject::connect(&form, &TMainForm::DiskStepped, &form, [&] {
            ++steps;
            const QStringList now = told();
            for (int i = 0; i < now.size(); ++i)
                changes += now[i] != last[i];
            last = now;
            disksToldEarly = disksToldEarly || (form.Game().MoveCount() < moves && now.mid(2) != disksAtStart);
            if (announcer->Current() != latest) {
                latest = announcer->Current();
                heard << static_cast<TAnnouncement *>(latest.data())->Message();
                counted << Text(board.MovesDisplayLabel, QAccessible::Name);
                times << fixture.Clock.Time;
            }
        });
        Drive(form).StartAutomaticPlay();
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        QCOMPARE(form.Game().MoveCount(), moves);
        // Nothing changes for a step, nor for a move that is not heard:
        // the board and the counter for each thing heard, the disks once,
        // when the game is over.
        QVERIFY2(changes <= 2 * heard.size() + 2, qPrintable(QStringLiteral("%1 changes").arg(changes)));
        QVERIFY(!disksToldEarly);
        QVERIFY(steps > 10 * moves);
        // The first move is heard right after the count; on a clock that
        // stands still at delay 0, nothing after it could have been said.
        QVERIFY(heard.size() >= 2);
        // On a clock that moves, the progress between is heard too.
        if (delay > 0)
            QVERIFY(heard.size() >= 3);
        QVERIFY(heard[1].startsWith(QStringLiteral("Move 1 of %1: ").arg(moves)));
        QCOMPARE(heard.first(), QStringLiteral("# moves = 0. Fewest: %1.").arg(moves));
        // The last move is told in full before the report.
        QCOMPARE(Kept(announcer).last(),
                 QStringLiteral("Move %1 of %1: disk 1 from peg %2 to peg 3.").arg(moves).arg(disks % 2 ? 1 : 2));
        int previous = 0;
        for (int i = 1; i < heard.size(); ++i) {
            QVERIFY2(heard[i].startsWith(QStringLiteral("Move ")), qPrintable(heard[i]));
            const int number = heard[i].section(QLatin1Char(' '), 1, 1).toInt();
            QVERIFY(number > previous);
            previous = number;
            if (i > 1) {
                QVERIFY(times[i] - times[i - 1] >= TSpeechPace::MinimumGap);
                QCOMPARE(heard[i], QStringLiteral("Move %1 of %2.").arg(number).arg(moves));
                // The counter is read as what was just heard.
                QCOMPARE(counted[i], QStringLiteral("%1 moves").arg(number));
            }
        }
        // At the end, everything tells the final board.
        QCOMPARE(Text(board.MovesDisplayLabel, QAccessible::Name), QStringLiteral("%1 moves").arg(moves));
        QVERIFY(Text(&board, QAccessible::Description).endsWith(QStringLiteral("end: disks %1 to 1.").arg(disks)));
        for (int i = 1; i <= disks; ++i)
            QCOMPARE(Text(board.DiskShapes[i], QAccessible::Description),
                     QStringLiteral("peg 3, level %1").arg(disks - i + 1));
    }

    // Neither the window's first appearance nor a new size says anything of
    // the tower: it stands as it stood.
    void resizeIsNotSpoken()
    {
        TGame game(FindProgramDirectory());
        TMainForm &form = game.Form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        TAnnouncer *announcer = form.findChild<TAnnouncer *>();
        QVERIFY(!announcer->Current());
        form.SetOuterSize(700, 435);
        QTRY_COMPARE(form.OuterWidth(), 700);
        QCoreApplication::processEvents();
        QVERIFY(!announcer->Current());
    }

    // The colour grid is a list of 16 named colours; the picked one is
    // selected and says so in its name, the keyboard's cell is followed,
    // and the current colour and every pick are said aloud.
    void colourGrid()
    {
        TSelectAColorForm dialog;
        TColorGrid *grid = dialog.TheColorGrid;
        grid->SetForegroundIndex(11);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        grid->setFocus();
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(grid);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 16);
        QStringList expected;
        for (const char *name : GridColorNames)
            expected << QLatin1String(name);
        expected[11] += QStringLiteral(", selected");
        QCOMPARE(ChildNames(list), expected);
        TAnnouncer *speaker = dialog.findChild<TAnnouncer *>();
        QTRY_VERIFY(speaker->Current());
        QCOMPARE(Text(speaker->Current(), QAccessible::Name), QStringLiteral("Current colour: yellow."));
        // In a status bar, where a screen reader says the message alone.
        QVERIFY(InStatusBar(QAccessible::queryAccessibleInterface(speaker->Current())));
        QCOMPARE(list->child(11)->role(), QAccessible::ListItem);
        QVERIFY(list->child(11)->state().selected);
        QVERIFY(!list->child(4)->state().selected);
        QCOMPARE(list->indexOfChild(list->child(7)), 7);

        QTest::keyClick(grid, Qt::Key_Down); // 11 -> 15
        QCOMPARE(list->focusChild(), list->child(15));
        QVERIFY(list->child(15)->state().focused);
        QVERIFY(!list->child(15)->state().selected);
        QTest::keyClick(grid, Qt::Key_Space);
        QVERIFY(list->child(15)->state().selected);
        QVERIFY(!list->child(11)->state().selected);
        QCOMPARE(list->child(15)->text(QAccessible::Name), QStringLiteral("white, selected"));
        QCOMPARE(list->child(11)->text(QAccessible::Name), QStringLiteral("yellow"));
        QCOMPARE(Text(speaker->Current(), QAccessible::Name), QStringLiteral("white selected."));
        QTest::keyClick(grid, Qt::Key_F); // the same again is not silent
        QCOMPARE(Text(speaker->Current(), QAccessible::Name), QStringLiteral("white selected."));
    }

    // The colour dialog's messages come from the main window's status bar,
    // outside the dialog, so that a screen reader says them without the
    // dialog's name and role. Opened again, it shows no message of its last
    // showing, which a screen reader would meet anew, emptied or stale, but
    // says the current colour afresh.
    void colourDialogReopened()
    {
        TFixture fixture;
        QVERIFY(fixture.Show(3));
        TColorGrid *grid = fixture.Game.ColorForm.TheColorGrid;
        auto heard = [&] {
            QStringList names;
            for (QAccessibleInterface *note : Notifications(&fixture.Form))
                names << note->text(QAccessible::Name);
            return names;
        };
        for (int opening = 1; opening <= 2; ++opening) {
            QStringList atOpening;
            bool outsideTheDialog = false;
            fixture.Answerer.Then([&](QDialog *dialog) {
                atOpening = heard();
                QTRY_VERIFY(heard().contains(QStringLiteral("Current colour: white.")));
                QAccessibleInterface *current = Notifications(&fixture.Form).last();
                outsideTheDialog = InStatusBar(current);
                for (QAccessibleInterface *up = current->parent(); up; up = up->parent())
                    outsideTheDialog = outsideTheDialog && up->role() != QAccessible::Dialog;
                QTest::keyClick(grid, Qt::Key_F);
                QTRY_VERIFY(heard().contains(QStringLiteral("white selected.")));
                dialog->close();
            });
            Drive(fixture.Form).Run("SetDisksColorMenuItem");
            QVERIFY(outsideTheDialog);
            for (const QString &name : atOpening) {
                QVERIFY(!name.isEmpty());
                QVERIFY2(name != QStringLiteral("white selected."), qPrintable(QString::number(opening)));
            }
            QVERIFY(!heard().contains(QStringLiteral("white selected.")));
        }
    }

    // The value in a box is read whole: the text's attributes come in runs
    // that cover it, as a screen reader splits the text by them.
    void boxValueReadWhole_data()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("10") << 10;
        QTest::newRow("0") << 0;
        QTest::newRow("100") << 100;
    }
    void boxValueReadWhole()
    {
        QFETCH(int, delay);
        TFixture fixture;
        QVERIFY(fixture.Show(3));
        fixture.Form.Game().Settings.TimeDelay = delay;
        const QString value = QString::number(delay);
        QString read, selected, edited;
        fixture.Answerer.Then([&](QDialog *dialog) {
            QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(dialog->findChild<QLineEdit *>());
            QAccessibleTextInterface *text = edit->textInterface();
            for (int offset = 0, start = 0, end = 0; offset < text->characterCount(); offset = qMax(end, offset + 1)) {
                text->attributes(offset, &start, &end);
                read += text->text(qMax(start, offset), end);
            }
            int start = -1, end = -1;
            text->selection(0, &start, &end);
            selected = text->text(start, end);
            edit->editableTextInterface()->replaceText(0, text->characterCount(), QStringLiteral("42"));
            edited = edit->text(QAccessible::Value);
            qobject_cast<QInputDialog *>(dialog)->accept();
        });
        Drive(fixture.Form).Run("SetTimeDelayMenuItem");
        QCOMPARE(read, value);
        QCOMPARE(selected, value); // the box opens with its value selected
        QCOMPARE(edited, QStringLiteral("42"));
        QCOMPARE(fixture.Form.Game().Settings.TimeDelay, 42);
    }

    // The About box: its text is named and read whole, its picture named,
    // and Tab leaves the text, which stays editable.
    void aboutBoxReadable()
    {
        TAboutForm about(nullptr, FindProgramDirectory(QStringLiteral(SPINDREL_PROGRAM_FILE)));
        about.show();
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(Text(about.AboutInfoMemo, QAccessible::Name), QStringLiteral("About the Spindrel program"));
        QVERIFY(Text(&about, QAccessible::Description).contains(QStringLiteral("Version 2.18.1.33 Towers of Hanoi Game")));
        QVERIFY(!Text(about.BitmapImage, QAccessible::Name).isEmpty());
        about.AboutInfoMemo->setFocus();
        QTest::keyClick(about.AboutInfoMemo, Qt::Key_Tab);
        QCOMPARE(about.focusWidget(), about.OkButton);
        QVERIFY(!about.AboutInfoMemo->toPlainText().contains(QLatin1Char('\t')));
        QVERIFY(!about.AboutInfoMemo->isReadOnly());
    }

    // Boxes and dialogs are read whole: their titles, their texts and their
    // buttons are all there.
    void boxesReadWhole()
    {
        TFixture fixture;
        QVERIFY(fixture.Show(3));
        TMainForm &form = fixture.Form;
        QStringList read;
        fixture.Answerer.Then([&](QDialog *dialog) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog);
            read << iface->text(QAccessible::Name) << AllNames(iface);
            dialog->reject();
        });
        Drive(form).Run("SetNumberOfDisksMenuItem");
        QVERIFY(read.contains(QStringLiteral("Enter The Number Of Disks")));
        QVERIFY(read.contains(QStringLiteral("Number of Disks (3-9)")));
        QVERIFY(read.contains(QStringLiteral("OK")) && read.contains(QStringLiteral("Cancel")));

        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("There is no source disk!"),
                        QMessageBox::Ok, &form);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Error"));
        QVERIFY(AllNames(iface).contains(QStringLiteral("There is no source disk!")));
        QVERIFY(AllNames(iface).contains(QStringLiteral("OK")));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
