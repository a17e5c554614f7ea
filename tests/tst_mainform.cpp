// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window: its controls, the board's layout, and the disk animation.
#include <QtTest>

#include "quietplatform.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSocketNotifier>

#include <thread>
#include <unistd.h>

#include "boarddriver.h"
#include "formparts.h"
#include "shownform.h"
#include "stepscheduler.h"
#include "virtualclock.h"
#include "window/boardgeometry.h"
#include "window/captionfit.h"
#include "window/commandrunner.h"
#include "window/boardpresenter.h"
#include "window/mainform.h"
#include "window/playcontrols.h"
#include "window/shape.h"

// The controlsPerState rows store a TPlayControls in a test data column, and QFETCH reads it back
// through its meta type. The macro has to stand outside any namespace, hence its place above the
// anonymous one.
Q_DECLARE_METATYPE(TPlayControls)

namespace {

// Where a disk stands after each step of the animation.
class TStepRecorder : public QObject {
public:
    // The slot ignores what the signal carries and reads the disk's place from the board, so every
    // DiskStepped adds an entry, whichever disk moved. The place before the first step is not
    // recorded. With `this` as the context, the connection ends with the recorder, which the tests
    // declare after the form and which is therefore destroyed first.
    TStepRecorder(TMainForm &form, int disk)
    {
        connect(&form, &TMainForm::DiskStepped, this,
                [this, &form, disk] { Positions << BoardOf(form).DiskRect(disk).topLeft(); });
    }
    QList<QPoint> Positions;
};

} // namespace

// QtTest runs the private slots in order and pairs a function with the rows of the one named the
// same plus `_data`. The class has no data members: each test builds its own form or runner, so a
// test can be run alone, by name.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    // The board's arithmetic, all in whole pixels.
    void boardArithmetic_data()
    {
        // The area widths agree with (width - 60) / 3: 636 gives 576 / 3 = 192. The first centre
        // is a gap of 10 plus half an area, 10 + 96 = 106, and the next ones follow at 192 + 10 =
        // 202 pixels. The step is the largest even number that lets nine steps fit the area: 9 *
        // 20 = 180 fits in 192, 9 * 22 = 198 does not.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("areaWidth");
        QTest::addColumn<int>("widthStep");
        QTest::addColumn<QList<int>>("centres");
        QTest::newRow("designed width") << 636 << 192 << 20 << QList<int>{106, 308, 510};
        QTest::newRow("wider") << 936 << 292 << 32 << QList<int>{156, 458, 760};
        // One pixel more than the designed width: 577 / 3 leaves a remainder, which is dropped, so
        // nothing on the board may move by a fraction or a pixel.
        QTest::newRow("odd width") << 637 << 192 << 20 << QList<int>{106, 308, 510};
    }
    void boardArithmetic()
    {
        QFETCH(int, width);
        QFETCH(int, areaWidth);
        QFETCH(int, widthStep);
        QFETCH(QList<int>, centres);
        TBoardGeometry geometry;
        QCOMPARE(geometry.PegGap, 10);
        QCOMPARE(geometry.LevelHeight, 20);
        geometry.CalculateAreaWidths(width);
        QCOMPARE(geometry.PegAreaWidth, areaWidth);
        QCOMPARE(geometry.DiskWidthStep, widthStep);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(geometry.PegCentre(k), centres[k - 1]);
        // Level 1 is the lowest: its disk rests on the base's top at 215 and is one level of 20
        // high, so its top is at 195.
        QCOMPARE(geometry.DiskTop(215, 1), 195);
        // The widest disk, nine steps wide, centred on peg 1: at width 636 that is 106 - 180 / 2 =
        // 16. Because the step is even, half of any disk's width is a whole number.
        QCOMPARE(geometry.DiskLeft(1, 9 * widthStep), centres[0] - 9 * widthStep / 2);
    }

    // A caption that does not fit its button grows it around its centre;
    // with the designed face nothing moves, and no two controls meet.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("designed") << QString() << 8;
        QTest::newRow("DejaVu Sans") << "DejaVu Sans" << 8;
        // A face of 8 points at 144 dpi takes as many pixels as one of 12 points at 96 dpi (8 *
        // 144 / 96 = 12), so the larger point size stands in for the denser screen.
        QTest::newRow("144 dpi, as 12 points") << QString() << 12;
        QTest::newRow("14 points, DejaVu Sans") << "DejaVu Sans" << 14;
    }
    void captionsFit()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        TMainForm form;
        QVERIFY(ShowForm(form));
        TBoard &board = BoardOf(form);
        QList<QPushButton *> buttons = board.findChildren<QPushButton *>();
        // The places have to be noted before the font changes, as the form lays its buttons out
        // anew for the new font and the designed geometry could not be read any more.
        QHash<QPushButton *, QRect> designed;
        for (QPushButton *button : buttons)
            designed[button] = button->geometry();
        QFont font = form.font();
        if (!family.isEmpty())
            font.setFamilies({family});
        font.setPointSize(pointSize);
        form.setFont(font);

        for (QPushButton *button : buttons) {
            // Only the row with the designed face and size demands that no button moved at all;
            // the other rows are held to the looser checks below.
            if (family.isEmpty() && pointSize == 8)
                QCOMPARE(button->geometry(), designed[button]);
            const auto pegs = board.PegButtons();
            // True for every button that is not one of the pegs' own. The peg buttons are excused
            // from holding their whole size hint, but not from keeping their height on the window
            // or from staying clear of the others.
            const bool play = std::find(pegs.begin(), pegs.end(), button) == pegs.end();
            QVERIFY2(!play || (button->width() >= button->sizeHint().width()
                               && button->height() >= button->sizeHint().height()),
                     qPrintable(button->objectName()));
            // Grown around its centre, unless its row had to make room.
            QVERIFY(qAbs(button->geometry().center().y() - designed[button].center().y()) <= 1);
            // Each pair is checked, in both orders. A button is left out against itself, since a
            // rectangle always intersects itself.
            for (QPushButton *other : buttons)
                QVERIFY2(other == button || !button->geometry().intersects(other->geometry()),
                         qPrintable(button->objectName() + " meets " + other->objectName()));
        }
    }

    // Whether a new caption is as wide as the last can be told without a
    // layout only where it changes digits alone, in a font whose digits are
    // all as wide.
    void sameWidthWithoutALayout_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("digitsOnly");
        QTest::newRow("the same") << "# moves = 12" << "# moves = 12" << true;
        QTest::newRow("another count") << "# moves = 19" << "# moves = 20" << true;
        QTest::newRow("one digit more") << "# moves = 99" << "# moves = 100" << false;
        // Both captions are eight characters long, so comparing lengths is not enough: the
        // characters have to be compared place by place.
        QTest::newRow("another word") << "ruchy: 4" << "ruch: 45" << false;
        QTest::newRow("a letter for a digit") << "# moves = 1" << "# moves = l" << false;
        // These are Arabic-Indic digits, which Unicode counts as digits too. Even digits are
        // measured for 0 to 9 only, so nothing is known about the widths of these, and they must
        // not pass as digits here.
        QTest::newRow("other digits than 0 to 9") << QStringLiteral("# \u0661") << QStringLiteral("# \u0662") << false;
    }
    void sameWidthWithoutALayout()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, digitsOnly);
        QCOMPARE(CaptionFit::OnlyDigitsDiffer(before, after), digitsOnly);
        for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}) {
            QFont font(family, 10);
            font.setBold(true);
            const QFontMetricsF metrics(font);
            // The expected answer is measured here from the same font, each of 1 to 9 against 0,
            // rather than written down per family. The test thus holds even where a family is not
            // installed and Qt puts another in its place.
            bool even = true;
            for (char digit = '1'; digit <= '9'; ++digit)
                even = even && metrics.horizontalAdvance(QLatin1Char(digit)) == metrics.horizontalAdvance(u'0');
            QCOMPARE(CaptionFit::EvenDigits(font), even);
            // The promise the shortcut rests on: when only digits differ and all digits are
            // equally wide, both captions have the same advance, so the label may keep its size.
            if (digitsOnly && even)
                QCOMPARE(metrics.horizontalAdvance(after), metrics.horizontalAdvance(before));
        }
    }

    // The counter is always as large as its caption, as adjustSize makes
    // it: counting up through more digits, other words, a new font, and
    // captions set while it was hidden.
    void counterFitsItsCaption()
    {
        QWidget window;
        auto *label = new QLabel(&window);
        QFont font = label->font();
        font.setBold(true);
        font.setPointSize(10);
        label->setFont(font);
        window.show();
        CaptionFit::TFittedLabel counter(label);
        // Sets a caption through the counter and compares the label's size with the hint Qt works
        // out afresh. A failing QCOMPARE returns from the lambda only, so the captions after it
        // are still tried while the test is marked as failed.
        auto fits = [&](const QString &text) {
            counter.SetText(text);
            QCOMPARE(label->text(), text);
            QCOMPARE(label->size(), label->sizeHint());
        };
        // Steps of one up to 120 pass through 9 to 10 and 99 to 100, where the caption gains a
        // digit. After that steps of 7 are enough: they cross into four digits from 995 to 1002
        // and end at 1009.
        for (int count = 0; count <= 1010; count += (count < 120 ? 1 : 7))
            fits(QStringLiteral("# moves = %1").arg(count));
        fits(QStringLiteral("ruchy: 1010"));
        fits(QStringLiteral("ruchy: 1011"));
        // The next caption differs from the last in one digit alone, so the texts by themselves
        // would suggest the old size. The larger font makes that size wrong, and the counter has
        // to notice it.
        font.setPointSize(16);
        label->setFont(font);
        fits(QStringLiteral("ruchy: 1012"));
        // The caption changes while the label is hidden, and the label is then sized from outside
        // the counter. The digit that follows must still leave it at its hint.
        label->hide();
        counter.SetText(QStringLiteral("# moves = 5"));
        label->show();
        label->adjustSize();
        fits(QStringLiteral("# moves = 6"));
        // Someone else has widened the label by 10 pixels. Going from 6 to 7 changes one digit
        // only, yet the label has to return to the size of its caption.
        label->resize(label->width() + 10, label->height());
        fits(QStringLiteral("# moves = 7"));
    }

    // The play buttons and the counter each play state shows.
    void controlsPerState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<TPlayControls>("controls");
        // The values are given by position, so the order of the fields in TPlayControls matters to
        // these rows. Fields left out keep their defaults, and the defaults alone describe the
        // idle state.
        QTest::newRow("idle") << int(TPlayState::Idle) << TPlayControls{};
        QTest::newRow("automatic") << int(TPlayState::AutomaticPlay) << TPlayControls{false, true, false, false, true};
        QTest::newRow("manual") << int(TPlayState::ManualPlay) << TPlayControls{false, false, false, true, true, false, true};
        QTest::newRow("report") << int(TPlayState::Reporting) << TPlayControls{false, false, false, false, false};
    }
    void controlsPerState()
    {
        QFETCH(int, state);
        QFETCH(TPlayControls, controls);
        QCOMPARE(TPlayControls::For(TPlayState(state)), controls);
    }

    void controlsAndMenu()
    {
        // The form is never shown here: titles, colours, tips and menus have to be in place as
        // soon as it is constructed.
        TMainForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Towers of Hanoi Program"));
        QCOMPARE(form.Colour(TBoardPart::Background), QColor(Qt::yellow));
        QCOMPARE(BoardOf(form).AutomaticPlayButton->toolTip(), QStringLiteral("Plays the game for you!"));
        QCOMPARE(BoardOf(form).ManualPlayButton->toolTip(),
                 QStringLiteral("Press two 1 2 3 buttons; 1st button selects source disk; 2nd button moves disk to the spindle"));
        QCOMPARE(BoardOf(form).Button2->statusTip(),
                 QStringLiteral("Either selects source disk spindle or moves selected disk to this spindle"));

        // As a screen reader reads them: the captions without the access
        // letters' markers.
        QStringList menus;
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form.menuBar());
        QCOMPARE(bar->childCount(), 3);
        for (int i = 0; i < bar->childCount(); ++i) {
            QStringList items;
            // The bar's accessible children and its actions are matched by index: child i gives
            // the menu's title, action i the menu whose items are read. A separator has no name to
            // read, so it is written as "-", which makes the grouping part of the comparison.
            QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(form.menuBar()->actions()[i]->menu());
            for (int j = 0; j < menu->childCount(); ++j) {
                QAccessibleInterface *item = menu->child(j);
                items << (item->role() == QAccessible::Separator ? QStringLiteral("-") : item->text(QAccessible::Name));
            }
            menus << bar->child(i)->text(QAccessible::Name) + ": " + items.join(" | ");
        }
        QCOMPARE(menus, (QStringList{
                            "Pegs: Set the Starting Peg... | Set the Ending Peg... | Set the Number of Disks... | - | "
                            "Re-Initialize All The Disks | - | Hint: the Next Best Move | Finish From Here | "
                            "Take Back the Last Move | Redo | - | Start From a Scrambled Tower | Scramble Number...",
                            "Options: Set the Time Delay... | - | Set the Background Color... | Set the Disks Color... | "
                            "Set the Spindle Color...",
                            "Help: Introduction... | - | About the Spindrel program...",
                        }));
    }

    void firstShowing()
    {
        TMainForm form;
        QVERIFY(ShowForm(form));
        QCOMPARE(form.OuterWidth(), 636);
        // A spindle is 10 wide, so it starts 5 left of its peg's centre: 106 - 5 = 101. For nine
        // disks it is 9 * 20 + 20 = 200 high, from 25 down to 225, which is the lower edge of the
        // base (215 + 10).
        QCOMPARE(BoardOf(form).Spindle1->Rect(), QRect(101, 25, 10, 200));
        QCOMPARE(BoardOf(form).Spindle2->Rect(), QRect(303, 25, 10, 200));
        QCOMPARE(BoardOf(form).Spindle3->Rect(), QRect(505, 25, 10, 200));
        QCOMPARE(BoardOf(form).SpindleBase->Rect(), QRect(10, 215, 616, 10));
        QCOMPARE(BoardOf(form).Button1->geometry(), QRect(94, 235, 25, 25));
        QCOMPARE(BoardOf(form).Button3->geometry(), QRect(498, 235, 25, 25));
        QCOMPARE(BoardOf(form).StartLabel->y(), 265);
        // The width of a label depends on the font, so its middle is compared with the peg's
        // centre instead of its left edge with a fixed number.
        QCOMPARE(BoardOf(form).StartLabel->x() + BoardOf(form).StartLabel->width() / 2, 106);
        QCOMPARE(BoardOf(form).EndLabel->x() + BoardOf(form).EndLabel->width() / 2, 510);
        QCOMPARE(BoardOf(form).MovesDisplayLabel->pos(), QPoint(13, 305));
        // Disk i starts on level 10 - i, the smallest on top: disk 1 has its top at 215 - 9 * 20 =
        // 35 and its left edge at 106 - 10 = 96, disk 9 lies at 195 and 16. At 21 pixels high on
        // levels of 20, each disk shares one pixel row with the one below.
        for (int i = 1; i <= 9; ++i) {
            const int width = 20 * i;
            QCOMPARE(BoardOf(form).DiskShapes[i]->Rect(), QRect(106 - width / 2, 215 - (10 - i) * 20, width, 21));
            QVERIFY(BoardOf(form).DiskShapes[i]->IsShown());
            QCOMPARE(BoardOf(form).DiskShapes[i]->FillColor(), QColor(Qt::white));
        }
        QVERIFY(Drive(form).AutomaticPlayShown());
        QVERIFY(Drive(form).ManualPlayShown());
        QVERIFY(!Drive(form).StopAutomaticPlayShown());
        QVERIFY(!Drive(form).StopManualPlayShown());
        QVERIFY(!Drive(form).CounterShown());
    }

    void layoutFollowsWidthAndSettings_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("startPeg");
        QTest::addColumn<int>("endPeg");
        QTest::addColumn<QRect>("spindle1");
        QTest::addColumn<int>("baseTop");
        QTest::addColumn<int>("diskStep");
        QTest::newRow("wider window") << 936 << 9 << 1 << 3 << QRect(151, 25, 10, 200) << 215 << 32;
        // Fewer disks shorten the spindles from below: 3 * 20 + 20 = 80 high with the top still at
        // 25, which brings the base up to 25 + 80 - 10 = 95.
        QTest::newRow("three disks") << 636 << 3 << 1 << 3 << QRect(101, 25, 10, 80) << 95 << 20;
        QTest::newRow("start right, end left") << 636 << 9 << 3 << 1 << QRect(101, 25, 10, 200) << 215 << 20;
    }
    void layoutFollowsWidthAndSettings()
    {
        QFETCH(int, width);
        QFETCH(int, disks);
        QFETCH(int, startPeg);
        QFETCH(int, endPeg);
        QFETCH(QRect, spindle1);
        QFETCH(int, baseTop);
        QFETCH(int, diskStep);
        TMainForm form;
        QVERIFY(ShowForm(form));
        form.Game().Settings.NumberOfDisks = disks;
        form.Game().Settings.StartPeg = startPeg;
        form.Game().Settings.EndPeg = endPeg;
        form.SetOuterSize(width, 435);
        // The new size may arrive with later events, so the test waits for it before it asks for a
        // layout. SettingsChanged then has both the new width and the settings written above to
        // work from.
        QTRY_COMPARE(form.OuterWidth(), width);
        form.SettingsChanged();

        QCOMPARE(BoardOf(form).Spindle1->Rect(), spindle1);
        QCOMPARE(BoardOf(form).Spindle3->Rect().width(), 10);
        QCOMPARE(BoardOf(form).SpindleBase->Rect().y(), baseTop);
        QCOMPARE(BoardOf(form).SpindleBase->Rect().width(), width - 20);
        const int start = form.BoardGeometry().PegCentre(startPeg);
        QCOMPARE(BoardOf(form).StartLabel->x() + BoardOf(form).StartLabel->width() / 2, start);
        QCOMPARE(BoardOf(form).EndLabel->x() + BoardOf(form).EndLabel->width() / 2, form.BoardGeometry().PegCentre(endPeg));
        for (int i = 1; i <= 9; ++i) {
            TShape *disk = BoardOf(form).DiskShapes[i];
            QCOMPARE(disk->IsShown(), i <= disks);
            if (i <= disks) {
                QCOMPARE(disk->Rect().width(), i * diskStep);
                QCOMPARE(disk->Rect().x() + disk->Rect().width() / 2, start);
                // Levels count up from the base, disks from the smallest. With three disks and the
                // base at 95, disk 3 has its top at 95 - 20 = 75 and disk 1 at 95 - 60 = 35.
                QCOMPARE(disk->Rect().y(), baseTop - (disks - i + 1) * 20);
            }
        }
    }

    void minimumSize()
    {
        TMainForm form;
        QVERIFY(ShowForm(form));
        // Both measures asked for lie below the minimum, so the window must stop at 636 by 425,
        // frame included, and the base must keep its designed width.
        form.SetOuterSize(300, 200);
        QTRY_COMPARE(form.frameGeometry().width(), 636);
        QCOMPARE(form.frameGeometry().height(), 425);
        QCOMPARE(BoardOf(form).SpindleBase->Rect().width(), 616);
    }

    void reInitializeCommand()
    {
        TMainForm form;
        QVERIFY(ShowForm(form));
        Drive(form).PressPeg(1);
        Drive(form).PressPeg(3);
        QCOMPARE(form.Game().Disks()[1].Peg, 3);
        Drive(form).Run("ReInitializeDisksMenuItem");
        QCOMPARE(form.Game().Disks()[1].Peg, 1);
        // The game's record alone would not show that the picture followed: the disk's shape has
        // to be back at its place on peg 1 as well.
        QCOMPARE(BoardOf(form).DiskShapes[1]->Rect().topLeft(), QPoint(96, 35));
    }

    void hintsInTheStatusBar()
    {
        TMainForm form;
        QVERIFY(ShowForm(form));
        // The events are sent straight to the widgets, so no real pointer is involved. sendEvent
        // does not take ownership, which is why they can live on the stack and be sent a second
        // time to the board below.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(BoardOf(form).AutomaticPlayButton, &enter);
        QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("Plays the game for you!"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(BoardOf(form).AutomaticPlayButton, &leave);
        QCOMPARE(form.statusBar()->currentMessage(), QString());
        // The board itself says what a pointer does on it, as a tooltip too.
        const QString boardHint = QStringLiteral(
            "Click a peg to press its button; drag a peg's top disk onto another peg to move it");
        QCoreApplication::sendEvent(&BoardOf(form), &enter);
        QCOMPARE(form.statusBar()->currentMessage(), boardHint);
        QCOMPARE(BoardOf(form).toolTip(), boardHint);
        QCoreApplication::sendEvent(&BoardOf(form), &leave);

        QStatusTipEvent tip(QStringLiteral("Short|Long part|with a bar"));
        QCoreApplication::sendEvent(&form, &tip);
        // Only the first bar divides the short hint from the long one; a later bar belongs to the
        // long text and is shown.
        QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("Long part|with a bar"));
    }

    void animationOfOneMove()
    {
        TMainForm form;
        QVERIFY(ShowForm(form));
        QCOMPARE(BoardOf(form).DiskRect(1).topLeft(), QPoint(96, 35));
        TStepRecorder recorder(form, 1);
        form.Presenter().MoveADisk({1, 3});

        const QList<QPoint> &steps = recorder.Positions;
        // Lift: 7 steps of 5 up to the top.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(steps[i], QPoint(96, 30 - 5 * i));
        // Slide: 81 steps of 5 to the right, then back onto the exact target
        // (where the drop starts from).
        for (int i = 0; i < 81; ++i)
            QCOMPARE(steps[7 + i], QPoint(101 + 5 * i, 0));
        // Drop: 39 steps of 5 onto the base.
        for (int i = 0; i < 39; ++i)
            QCOMPARE(steps[88 + i], QPoint(500, 5 + 5 * i));
        // 7 + 81 + 39 = 127. The slide's last step ends at 96 + 81 * 5 = 501, one past the target,
        // and setting the disk back to 500 emits no DiskStepped, so it adds no entry of its own.
        QCOMPARE(steps.size(), 127);
        QCOMPARE(BoardOf(form).DiskRect(1).topLeft(), QPoint(500, 195));
        QCOMPARE(form.Game().Disks()[1].Peg, 3);
        QCOMPARE(form.Game().Disks()[1].Level, 1);

        // The next disk lands on the same peg one level up; smaller x moves left.
        form.Presenter().MoveADisk({1, 2});
        // With disk 1 gone, disk 2 was the top of peg 1. Disk 1 then follows it from peg 3 and
        // lands on level 2 with its top at 215 - 2 * 20 = 175.
        QCOMPARE(form.Game().Disks()[2].Peg, 2);
        form.Presenter().MoveADisk({3, 2});
        QCOMPARE(form.Game().Disks()[1].Level, 2);
        QCOMPARE(BoardOf(form).DiskShapes[1]->Rect().topLeft(), QPoint(298, 175));
    }

    // The marks: the picked disk outlined thickly in the highlight colour,
    // the hinted one in the hint colour and its target spindle filled with
    // it; with none, the board as it was. A disk moved lies above the rest.
    void marksAndTheDiskOnTop()
    {
        TMainForm form;
        QVERIFY(ShowForm(form, 3));
        TBoard &board = BoardOf(form);
        // Grabs the board anew for each reading, so it sees what the latest marks paint. The point
        // is in the board's own coordinates and is scaled to the image's pixels, which are denser
        // on a high resolution screen.
        auto pixel = [&](QPoint at) {
            const QImage image = board.grab().toImage();
            return QColor(image.pixel((QPointF(at) * image.devicePixelRatio()).toPoint()));
        };
        // Inside a rectangle's left edge, `in` pixels in, half way down.
        auto edge = [](const QRect &rect, int in) { return QPoint(rect.left() + in, rect.center().y()); };
        const QImage plain = board.grab().toImage();
        const QColor highlight = board.palette().color(QPalette::Highlight);

        // The three numbers are the picked disk, the hinted disk and the hinted move's target peg;
        // 0 stands for none. The thick outline covers columns 0 to 2 of a disk, so column 2 shows
        // the mark and column 3 the fill again.
        board.ShowMarks({1, 0, 0});
        QCOMPARE(pixel(edge(board.DiskRect(1), 2)), highlight);
        QCOMPARE(pixel(edge(board.DiskRect(1), 3)), QColor(Qt::white));
        QCOMPARE(pixel(edge(board.DiskRect(2), 2)), QColor(Qt::white));
        board.ShowMarks({0, 2, 3});
        QCOMPARE(pixel(edge(board.DiskRect(2), 2)), TBoard::HintColour());
        QCOMPARE(pixel(edge(board.DiskRect(1), 2)), QColor(Qt::white));
        QCOMPARE(pixel(board.Spindle3->Rect().center()), TBoard::HintColour());
        QCOMPARE(pixel(board.Spindle2->Rect().center()), QColor(Qt::black));
        // The hint is only painted: the spindles' own colour stays as set, so taking the marks
        // away brings back the very same picture.
        QCOMPARE(board.Colour(TBoardPart::Spindles), QColor(Qt::black));
        board.ShowMarks({});
        QCOMPARE(board.grab().toImage(), plain);

        // Disk 1 over the middle of disk 3, which is painted after it at rest.
        const QRect below = board.DiskRect(3);
        // Disk 1 now lies wholly within disk 3. Its black outline shows at column 0 only if it is
        // painted last; otherwise disk 3's white fill would cover it.
        board.MoveDisk(1, below.center() - QPoint(0, 5));
        QCOMPARE(pixel(edge(board.DiskRect(1), 0)), QColor(Qt::black));
    }

    void moveFromAnEmptyPeg()
    {
        TMainForm form;
        QVERIFY(ShowForm(form));
        const auto before = form.Game().Disks();
        QList<QRect> places;
        for (int i = 1; i <= 9; ++i)
            places << BoardOf(form).DiskRect(i);
        TStepRecorder recorder(form, 1);
        form.Presenter().MoveADisk({2, 3});
        // The recorder adds an entry for a step of any disk, so an empty list means that nothing
        // moved at all, not just that disk 1 stayed.
        QVERIFY(recorder.Positions.isEmpty());
        for (int i = 1; i <= 9; ++i) {
            QCOMPARE(BoardOf(form).DiskRect(i), places[i - 1]);
            QCOMPARE(form.Game().Disks()[i].Peg, before[i].Peg);
            QCOMPARE(form.Game().Disks()[i].Level, before[i].Level);
        }
    }

    // A second start brings the window forward without touching its size,
    // so a game in progress on a maximised window goes on.
    void bringingToFrontKeepsAMaximisedGame_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }
    void bringingToFrontKeepsAMaximisedGame()
    {
        QFETCH(int, state);
        TMainForm form;
        QVERIFY(ShowForm(form));
        form.setWindowState(Qt::WindowState(state));
        QTRY_VERIFY_WITH_TIMEOUT(form.OuterWidth() > 636, 60000);
        const QSize size = form.size();
        Drive(form).StartManualPlay();
        Drive(form).PressPeg(1);
        Drive(form).PressPeg(2);
        QCOMPARE(form.Game().MoveCount(), 1);

        // Minimising is added to the present state, not put in its place. BringToFront must take
        // away that flag alone and leave the window maximised or full screen.
        form.setWindowState(form.windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
        form.BringToFront();
        QCoreApplication::processEvents();
        // Whether the window is active is no part of what is kept, so that flag is masked out
        // before the comparison.
        QCOMPARE(int(form.windowState() & ~Qt::WindowActive), state);
        QCOMPARE(form.size(), size);
        QCOMPARE(form.Game().MoveCount(), 1);
        QCOMPARE(form.Game().Disks()[1].Peg, 2);
        QVERIFY(Drive(form).StopManualPlayShown());
    }

    // The wait measures with a 32-bit counter that may wrap in the middle.
    void delayAcrossTheCounterWrap()
    {
        TCommandRunner runner;
        // The clock starts 16 ms before the wrap: 16 ms reach zero and 24 more give 0x18. In
        // unsigned 32-bit arithmetic 0x18 - 0xFFFFFFF0 is 40 again, whereas comparing the two
        // times directly would go wrong.
        TVirtualClock clock(0xFFFFFFF0u);
        runner.SetClock(&clock);
        QVERIFY(runner.Wait(40));
        QCOMPARE(clock.Time, 0x18u); // 40 ms later, past the wrap
    }

    // The pass before a step follows the wait's pass at once and may skip
    // the poll; whatever is ready then is still delivered: at once when the
    // loop can tell without polling, by the next pass when only a poll
    // finds it. `passes` is how many passes that takes.
    void passRightAfterAPoll_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<int>("passes");
        QTest::newRow("nothing") << "nothing" << 0;
        QTest::newRow("posted event") << "posted" << 1;
        QTest::newRow("event posted by another thread") << "thread" << 1;
        QTest::newRow("timer due") << "timer" << 1;
        // The other sources can be seen without polling. A readable descriptor cannot, so the
        // first pass may miss it, and the second, which polls, has to deliver it.
        QTest::newRow("readable socket") << "socket" << 2;
    }
    void passRightAfterAPoll()
    {
        QFETCH(QString, pending);
        QFETCH(int, passes);
        TCommandRunner runner;
        TVirtualClock clock;
        runner.SetClock(&clock);
        int delivered = 0;
        QObject receiver;
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        QSocketNotifier readable(fds[0], QSocketNotifier::Read);
        connect(&readable, &QSocketNotifier::activated, &receiver, [&] {
            // The byte must be taken out of the pipe, or the descriptor would stay readable and
            // the notifier would fire again.
            char byte;
            QCOMPARE(::read(fds[0], &byte, 1), 1);
            ++delivered;
        });
        QTimer timer;
        connect(&timer, &QTimer::timeout, &receiver, [&] {
            timer.stop();
            ++delivered;
        });
        // The queued call is posted to the receiver and runs in the receiver's thread whoever
        // posts it, so the count is only ever changed here. For the other thread, the join makes
        // sure that the event is posted before the first pass.
        auto post = [&] { QMetaObject::invokeMethod(&receiver, [&] { ++delivered; }, Qt::QueuedConnection); };
        // What was left from before runs in the wait, which polls.
        QVERIFY(runner.Wait(1));
        // Nothing may be pending until now: a source made ready earlier would have been delivered
        // by the wait itself and not by the passes under test.
        QCOMPARE(delivered, 0);

        if (pending == "posted")
            post();
        else if (pending == "thread")
            std::thread(post).join();
        else if (pending == "timer")
            timer.start(0);
        else if (pending == "socket")
            QCOMPARE(::write(fds[1], "x", 1), 1);
        int taken = 0;
        // The loop ends with the pass that delivers, and `taken` keeps its number. With nothing
        // pending it runs all three passes and `taken` stays 0.
        for (int pass = 1; pass <= 3 && delivered == 0; ++pass) {
            QVERIFY(runner.ProcessPendingEvents());
            taken = delivered ? pass : 0;
        }
        QCOMPARE(delivered, passes ? 1 : 0);
        QCOMPARE(taken, passes);
        ::close(fds[0]);
        ::close(fds[1]);
        // The clock is declared after the runner and so is destroyed before it; the runner lets go
        // of it first.
        runner.SetClock(nullptr);
    }

    // Of two passes in a row after a poll, one at most skips the poll.
    void noTwoPassesSkipThePoll()
    {
        TCommandRunner runner;
        TVirtualClock clock;
        runner.SetClock(&clock);
        QVERIFY(runner.Wait(1));
        int polls = 0;
        // The event dispatcher's awake signal serves as the sign of a poll: a pass that skips the
        // poll does not add to the count.
        QMetaObject::Connection counting =
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [&] { ++polls; });
        for (int pass = 0; pass < 6; ++pass)
            QVERIFY(runner.ProcessPendingEvents());
        // The connection's context is the test object, which outlives this function, while the
        // lambda counts in a local variable. It has to be cut before that variable goes.
        disconnect(counting);
        // The pass right after the wait's poll skips, the next one polls, and so on in turn: three
        // polls in six passes. Six would mean that no poll is ever saved, fewer than three that
        // two passes in a row went without one.
        QCOMPARE(polls, 3);
        runner.SetClock(nullptr);
    }

    void closingInTheMiddleOfAMove()
    {
        TMainForm form;
        QVERIFY(ShowForm(form));
        TVirtualClock clock;
        form.SetAnimationClock(&clock);
        form.Game().Settings.TimeDelay = 100;
        TStepScheduler steps(form);
        // Step 30 falls within the slide: 7 steps of lifting and 23 to the right put the disk at
        // 96 + 23 * 5 = 211, well short of 500. MoveADisk still has to return, with the move left
        // unfinished.
        steps.At(30, [&] { form.close(); });
        form.Presenter().MoveADisk({1, 3});
        QVERIFY(form.IsClosing());
        QVERIFY(!form.isVisible());
        QCOMPARE(steps.Steps, 30); // no step after the close
        QVERIFY(form.Game().InTheAir(1)); // the move never finished
        QVERIFY(BoardOf(form).DiskShapes[1]->Rect().x() < 500);
        form.SetAnimationClock(nullptr);
    }
};

// Makes the QApplication that the widgets need and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
