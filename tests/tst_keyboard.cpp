// SPDX-License-Identifier: GPL-3.0-or-later
//
// Playing by keyboard: the digit keys, Escape, Return and Enter, the menus'
// access letters and F1, where the focus goes as play modes start and end,
// and the colour grid's keys.
#include <QtTest>

#include <cmath>

#include "quietplatform.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "dialogs/colorgrid.h"
#include "dialogs/selectacolorform.h"
#include "modalhelper.h"
#include "stepscheduler.h"
#include "virtualclock.h"
#include "app/game.h"
#include "dialogs/programdirectory.h"
#include "boarddriver.h"
#include "formparts.h"
#include "window/focusstyle.h"
#include "shownform.h"
#include "window/mainform.h"

namespace {

// Keys go to the active window.
struct TFixture : TShownGame {
    bool Show(int disks = 3) { return ShowActive(disks); }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // The digits press the peg buttons wherever the focus is in the window.
    void digitsPressThePegButtons_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("main row") << int(Qt::NoModifier);
        QTest::newRow("keypad") << int(Qt::KeypadModifier);
    }
    void digitsPressThePegButtons()
    {
        QFETCH(int, modifiers);
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        Drive(form).StartManualPlay();
        BoardOf(form).StopManualPlayButton->setFocus();
        QTest::keyClick(form.focusWidget(), Qt::Key_1, Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(form.focusWidget(), Qt::Key_3, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form.Game().Disks()[1].Peg, 3);
        QCOMPARE(form.Game().MoveCount(), 1);
        QCOMPARE(Drive(form).Counter(), QStringLiteral("# moves = 1"));
        QCOMPARE(form.focusWidget(), BoardOf(form).StopManualPlayButton);
    }

    void escapeStopsAPlayMode()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        Drive(form).StartManualPlay();
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(Drive(form).ManualPlayShown());
        QCOMPARE(form.Game().LastEnd(), TPlayEnd::Stopped);

        TStepScheduler steps(form);
        steps.At(10, [&] { QTest::keyClick(&form, Qt::Key_Escape); });
        Drive(form).StartAutomaticPlay();
        QCOMPARE(form.Game().MoveCount(), 1); // the disk in the air landed, nothing more
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        QVERIFY(fixture.Answerer.Boxes[0].Text.endsWith(QStringLiteral("before it was manually stopped!")));
    }

    // Space twice after "Start Automatic Play" starts and stops it: the
    // focus goes to the stop button, never to a peg button, and comes back
    // to the start button when the play ends.
    void focusFollowsThePlayButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void focusFollowsThePlayButtons()
    {
        QFETCH(int, key);
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        BoardOf(form).AutomaticPlayButton->setFocus();
        TStepScheduler steps(form);
        QWidget *focusDuringPlay = nullptr;
        steps.At(10, [&] {
            focusDuringPlay = form.focusWidget();
            QTest::keyClick(focusDuringPlay, Qt::Key(key));
        });
        QTest::keyClick(BoardOf(form).AutomaticPlayButton, Qt::Key(key));
        QCOMPARE(focusDuringPlay, BoardOf(form).StopAutoPlayButton);
        QCOMPARE(form.focusWidget(), BoardOf(form).AutomaticPlayButton);
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        QVERIFY(fixture.Answerer.Boxes[0].Text.endsWith(QStringLiteral("before it was manually stopped!")));

        BoardOf(form).ManualPlayButton->setFocus();
        QTest::keyClick(BoardOf(form).ManualPlayButton, Qt::Key(key));
        QCOMPARE(form.focusWidget(), BoardOf(form).StopManualPlayButton);
        QTest::keyClick(BoardOf(form).StopManualPlayButton, Qt::Key(key));
        QCOMPARE(form.focusWidget(), BoardOf(form).ManualPlayButton);
        QCOMPARE(fixture.Answerer.Boxes.size(), 1); // no refused move on the way
    }

    // A finished game hands the focus back to a start button too.
    void focusAfterAManualWin()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        BoardOf(form).ManualPlayButton->setFocus();
        QTest::keyClick(BoardOf(form).ManualPlayButton, Qt::Key_Space);
        for (int peg : {1, 3, 1, 2, 3, 2, 1, 3, 2, 1, 2, 3, 1, 3})
            QTest::keyClick(&form, Qt::Key(Qt::Key_0 + peg));
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        QVERIFY(fixture.Answerer.Boxes[0].Text.startsWith(QStringLiteral("Congradulations!")));
        QCOMPARE(form.focusWidget(), BoardOf(form).ManualPlayButton);
    }

    // An automatic game that ends by itself gives the focus back to its
    // start button once the report is closed, as a stopped one does.
    void focusAfterAnAutomaticGame()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        BoardOf(form).AutomaticPlayButton->setFocus();
        QTest::keyClick(BoardOf(form).AutomaticPlayButton, Qt::Key_Space);
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        QVERIFY(fixture.Answerer.Boxes[0].Text.startsWith(QStringLiteral("The computer used 7 moves")));
        QCOMPARE(form.focusWidget(), BoardOf(form).AutomaticPlayButton);
    }

    // A focused button wears a solid ring two pixels wide, dark on its light
    // face: at least 3:1 against the face next to it.
    void focusRingShows()
    {
        QApplication::setStyle(new TFocusStyle);
        TFixture fixture;
        QVERIFY(fixture.ShowActive());
        TBoard &board = BoardOf(fixture.Form);
        board.ManualPlayButton->setFocus();
        QVERIFY(board.ManualPlayButton->hasFocus());
        const QImage focused = board.ManualPlayButton->grab().toImage();
        const QImage unfocused = board.AutomaticPlayButton->grab().toImage();
        const qreal ratio = focused.devicePixelRatio();
        auto luminance = [](QRgb c) {
            auto channel = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
        };
        auto contrast = [&](QRgb a, QRgb b) {
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        const int y = int(focused.height() / 2);
        for (int x : {2, 3}) { // the ring's two columns, on the left edge
            const QRgb ring = focused.pixel(int(x * ratio), y);
            const QRgb face = unfocused.pixel(int(x * ratio), y);
            QVERIFY2(contrast(ring, face) >= 3.0, qPrintable(QString::number(contrast(ring, face))));
            QVERIFY(contrast(ring, focused.pixel(int(8 * ratio), y)) >= 3.0); // the face inside it
        }
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    void accessLettersAndF1()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        QStringList tops;
        for (QAction *top : form.menuBar()->actions()) {
            tops << top->text();
            QSet<QChar> letters;
            for (QAction *item : top->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                const qsizetype marker = item->text().indexOf(QLatin1Char('&'));
                QVERIFY2(marker >= 0, qPrintable(item->text()));
                const QChar letter = item->text().at(marker + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
                letters << letter;
            }
        }
        QCOMPARE(tops, (QStringList{"&Pegs", "&Options", "&Help"}));

        // F1: the Introduction, here without its document beside the program.
        QTest::keyClick(&form, Qt::Key_F1);
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        QVERIFY(fixture.Answerer.Boxes[0].Text.startsWith(QStringLiteral("Sorry, but you are missing")));
    }

    // H shows the next best move and F lets the computer finish; Escape
    // stops the finish only, and the player plays on. No key does two
    // things: every shortcut of the window is its own.
    void lettersOfThePlayersCommands()
    {
        TFixture fixture;
        QVERIFY(fixture.ShowActive(3));
        TMainForm &form = fixture.Form;
        QList<QKeySequence> keys;
        for (const QShortcut *shortcut : form.findChildren<QShortcut *>())
            keys << shortcut->key();
        for (const QAction *action : form.findChildren<QAction *>())
            keys << action->shortcuts();
        for (const QKeySequence &key : keys)
            QVERIFY2(keys.count(key) == 1, qPrintable(key.toString()));
        QVERIFY(keys.contains(QKeySequence(Qt::Key_H)) && keys.contains(QKeySequence(Qt::Key_F)));

        Drive(form).StartManualPlay();
        QTest::keyClick(&form, Qt::Key_H);
        QCOMPARE(Drive(form).Heard(), QStringLiteral("Next: disk 1 from peg 1 to peg 3."));
        TStepScheduler steps(form);
        steps.At(10, [&] { QTest::keyClick(&form, Qt::Key_Escape); });
        QTest::keyClick(&form, Qt::Key_F);
        QCOMPARE(form.Game().MoveCount(), 1);
        QVERIFY(Drive(form).StopManualPlayShown());
        QCOMPARE(Drive(form).Heard(), QStringLiteral("Finish stopped: your move."));
        QTest::keyClick(&form, Qt::Key_F);
        QCOMPARE(fixture.Answerer.Boxes.size(), 1);
        QCOMPARE(fixture.Answerer.Boxes[0].Text,
                 QStringLiteral("The game for 3 disks is complete:\r\n7 moves, 7 of them by the computer."));
        QVERIFY(Drive(form).IsIdle());
    }

    void spacePicksAColour()
    {
        TSelectAColorForm form;
        TColorGrid *grid = form.TheColorGrid;
        grid->SetForegroundIndex(15);
        QTest::keyClick(grid, Qt::Key_Right); // wraps to 12
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(grid->ForegroundIndex(), 12);
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::keyClick(grid, Qt::Key_F);
        QCOMPARE(grid->ForegroundIndex(), 8);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
