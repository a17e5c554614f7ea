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
#include "virtualclock.h"
#include "window/announcer.h"
#include "app/game.h"
#include "dialogs/programdirectory.h"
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

        BoardOf(form).Button1->click();
        BoardOf(form).Button2->click();
        QCOMPARE(board->text(QAccessible::Description),
                 QStringLiteral("Peg 1, start: disks 3 and 2. Peg 2: disk 1. Peg 3, end: empty."));
        QCOMPARE(Text(BoardOf(form).DiskShapes[1], QAccessible::Description), QStringLiteral("peg 2, level 1"));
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

        board.ManualPlayButton->click();
        QCOMPARE(heard(), QStringLiteral("# moves = 0"));
        board.Button1->click();
        QCOMPARE(heard(), QStringLiteral("Peg 1: disk 1 picked."));
        QPointer<QWidget> pick = announcer->Current();
        board.Button3->click();
        QVERIFY(!pick); // a new notification for every message
        QCOMPARE(heard(), QStringLiteral("Disk 1 from peg 1 to peg 3. # moves = 1."));
        board.Button2->click();
        QCOMPARE(heard(), QStringLiteral("Peg 2 is empty."));
        board.Button2->click(); // refused in a box; the pick is cleared
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        board.Button1->click();
        form.activateWindow(); // back from the box
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_B);
        QCOMPARE(heard(), QStringLiteral("Peg 1, start: disks 3 and 2. Peg 2: empty. Peg 3, end: disk 1. "
                                         "Disk 2 on peg 1 is picked."));

        QAccessibleInterface *note = QAccessible::queryAccessibleInterface(announcer->Current());
        QCOMPARE(note->role(), QAccessible::Notification);
        QVERIFY(!note->state().invisible);
        QVERIFY(form.statusBar()->isAncestorOf(announcer->Current()));
        QCOMPARE(Text(board.Button1, QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(Text(board.Button1, QAccessible::Description), board.Button1->toolTip());
        QCOMPARE(Text(board.StopManualPlayButton, QAccessible::Description), board.StopManualPlayButton->toolTip());

        board.StopManualPlayButton->click();
        QCOMPARE(heard(), QStringLiteral("Manual play stopped."));
        MenuItem(form, "ReInitializeDisksMenuItem")->trigger();
        QCOMPARE(heard(), QStringLiteral("Tower restacked. Peg 1, start: disks 3 to 1. Peg 2: empty. Peg 3, end: empty."));
    }

    // The window's first appearance says nothing of the tower; a new size,
    // which restacks it, is spoken with the board.
    void restackByResizeIsSpoken()
    {
        TGame game(FindProgramDirectory());
        TMainForm &form = game.Form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        TAnnouncer *announcer = form.findChild<TAnnouncer *>();
        QVERIFY(!announcer->Current());
        form.SetOuterSize(700, 435);
        QTRY_VERIFY(announcer->Current());
        QCOMPARE(Text(announcer->Current(), QAccessible::Name),
                 QStringLiteral("Tower restacked. Peg 1, start: disks 9 to 1. Peg 2: empty. Peg 3, end: empty."));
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
            MenuItem(fixture.Form, "SetDisksColorMenuItem")->trigger();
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
        fixture.Form.Game().TimeDelay = delay;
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
        MenuItem(fixture.Form, "SetTimeDelayMenuItem")->trigger();
        QCOMPARE(read, value);
        QCOMPARE(selected, value); // the box opens with its value selected
        QCOMPARE(edited, QStringLiteral("42"));
        QCOMPARE(fixture.Form.Game().TimeDelay, 42);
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
        MenuItem(form, "SetNumberOfDisksMenuItem")->trigger();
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
