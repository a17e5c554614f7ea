// SPDX-License-Identifier: GPL-3.0-or-later
//
// The settings commands and the colour dialog, driven as a user would.
#include <QtTest>

#include "quietplatform.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>

#include "dialogs/aboutform.h"
#include "dialogs/colorgrid.h"
#include "dialogs/selectacolorform.h"
#include "modalhelper.h"
#include "stepscheduler.h"
#include "virtualclock.h"
#include "app/game.h"
#include "dialogs/programdirectory.h"
#include "boarddriver.h"
#include "formparts.h"
#include "shownform.h"
#include "window/boardpresenter.h"
#include "window/mainform.h"
#include "window/focusstyle.h"
#include "window/shape.h"

namespace {

// Binds the colour dialog by reference once the base class has built Game, so handlers and
// assertions reach the same dialog object that the commands open.
struct TFixture : TShownGame {
    TSelectAColorForm &ColorForm = Game.ColorForm;
};

const QColor Navy(0, 0, 128);

// The contrast of two colours as WCAG measures it, from 1 (none) to 21.
double Contrast(const QColor &a, const QColor &b)
{
    // Each channel is made linear before it is weighted. The three weights add up to 1, so black
    // gives 0 and white gives 1.
    auto luminance = [](const QColor &colour) {
        auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black against
    // white gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString Rgb(const QColor &colour) { return colour.name(); }

} // namespace

// Tests that open a dialog queue their answer on the fixture's Answerer first and trigger the menu
// command afterwards. The checks that follow rely on the dialog having been answered and closed by
// then. Each of these tests builds its own fixture, so a changed setting or colour does not carry
// over to the next.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietOffscreenWarnings(); }

    void inputBoxes_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt");
        // The value the box offers before anything is typed. The four rows match the default
        // settings that inputBoxes() compares at its end: 1, 3, 9 and 0.
        QTest::addColumn<QString>("value");
        QTest::newRow("start") << "SetStartPegMenuItem" << "Enter New Starting Peg Number"
                               << "Starting Peg Number (1-3" << "1";
        QTest::newRow("end") << "SetEndPegMenuItem" << "Enter New Ending Peg Number" << "Ending Peg Number (1-3)"
                             << "3";
        QTest::newRow("disks") << "SetNumberOfDisksMenuItem" << "Enter The Number Of Disks" << "Number of Disks (3-9)"
                               << "9";
        QTest::newRow("delay") << "SetTimeDelayMenuItem" << "Enter Time Delay" << "Number of milliseconds (0-100)"
                               << "0";
    }
    void inputBoxes()
    {
        QFETCH(QString, item);
        TFixture fixture;
        QVERIFY(fixture.Show());
        int width = 0;
        // The answer is queued before the trigger. The width has to be taken inside the handler,
        // while the dialog is still on screen, and reject() then takes the cancel path.
        fixture.Answerer.Then([&](QDialog *dialog) {
            width = dialog->width();
            dialog->reject();
        });
        fixture.Form.findChild<QAction *>(item)->trigger();
        QCOMPARE(fixture.Answerer.InputCaptions.size(), 1);
        // Wide enough for the title in a bold title face beside the window
        // manager's buttons, so that no window manager cuts it.
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        // pointSizeF() is -1 for a font whose size is set in pixels, so the lower bound of 11 also
        // covers that case.
        titleFont.setPointSizeF(qMax(titleFont.pointSizeF(), 11.0));
        QFETCH(QString, caption);
        QVERIFY2(width >= QFontMetrics(titleFont).horizontalAdvance(caption) + 100, qPrintable(QString::number(width)));
        QTEST(fixture.Answerer.InputCaptions.value(0), "caption");
        QTEST(fixture.Answerer.InputPrompts.value(0), "prompt");
        QTEST(fixture.Answerer.InputValues.value(0), "value");
        // Cancelled: everything as it was.
        QCOMPARE(fixture.Form.Game().Settings.StartPeg, 1);
        QCOMPARE(fixture.Form.Game().Settings.EndPeg, 3);
        QCOMPARE(fixture.Form.Game().Settings.NumberOfDisks, 9);
        QCOMPARE(fixture.Form.Game().Settings.TimeDelay, 0);
    }

    // Cancelling the box still restarts the layout. Disk 1 was moved to peg 2 by hand, and after
    // the cancelled command it is back on peg 1, with manual play offered again and the counter
    // hidden.
    void cancelledStartPegRestacksAManualGame()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        Drive(form).StartManualPlay();
        Drive(form).PressPeg(1);
        Drive(form).PressPeg(2);
        QCOMPARE(form.Game().Disks()[1].Peg, 2);
        // The false makes this a cancelled answer: 3 is typed but not accepted, which is why
        // StartPeg must still be 1 below.
        fixture.Answerer.ThenType(QStringLiteral("3"), false);
        Drive(form).Run("SetStartPegMenuItem");
        QCOMPARE(form.Game().Settings.StartPeg, 1);
        QCOMPARE(form.Game().Disks()[1].Peg, 1);
        QCOMPARE(BoardOf(form).DiskShapes[1]->Rect().topLeft(), QPoint(96, 35));
        QVERIFY(Drive(form).ManualPlayShown());
        QVERIFY(!Drive(form).StopManualPlayShown());
        QVERIFY(!Drive(form).CounterShown());
    }

    // The start and end pegs must differ, so choosing the peg the other one holds swaps them. From
    // 1 and 3, start 3 pushes the end to 1; end 3 then pushes the start back to 1. Labels and
    // tower are compared by their centres, x 106 for peg 1 and x 510 for peg 3.
    void startPegMovesTheLabelsAndTheTower()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        fixture.Answerer.ThenType(QStringLiteral("3"));
        Drive(form).Run("SetStartPegMenuItem");
        QCOMPARE(form.Game().Settings.StartPeg, 3);
        QCOMPARE(form.Game().Settings.EndPeg, 1);
        QCOMPARE(BoardOf(form).StartLabel->x() + BoardOf(form).StartLabel->width() / 2, 510);
        QCOMPARE(BoardOf(form).EndLabel->x() + BoardOf(form).EndLabel->width() / 2, 106);
        QCOMPARE(BoardOf(form).DiskShapes[9]->Rect().x() + BoardOf(form).DiskShapes[9]->Rect().width() / 2, 510);

        fixture.Answerer.ThenType(QStringLiteral("3"));
        Drive(form).Run("SetEndPegMenuItem");
        QCOMPARE(form.Game().Settings.EndPeg, 3);
        QCOMPARE(form.Game().Settings.StartPeg, 1);
        QCOMPARE(BoardOf(form).DiskShapes[9]->Rect().x() + BoardOf(form).DiskShapes[9]->Rect().width() / 2, 106);
    }

    void newDiskCountReLaysTheBoard()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        // 2 lies below the range of 3 to 9. It is raised to 3 rather than refused, as the next
        // check shows.
        fixture.Answerer.ThenType(QStringLiteral("2"));
        Drive(form).Run("SetNumberOfDisksMenuItem");
        QCOMPARE(form.Game().Settings.NumberOfDisks, 3);
        QCOMPARE(BoardOf(form).Spindle1->Rect().height(), 80);
        QCOMPARE(BoardOf(form).Spindle3->Rect().height(), 80);
        QCOMPARE(BoardOf(form).SpindleBase->Rect().y(), 95);
        QCOMPARE(BoardOf(form).Button2->y(), 115);
        // All nine shapes exist whatever the count; those above the count are hidden, not removed.
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(BoardOf(form).DiskShapes[i]->IsShown(), i <= 3);
        // The largest disk in play rests on the base: its top at 75 is 20 above the base's top at
        // 95.
        QCOMPARE(BoardOf(form).DiskShapes[3]->Rect().y(), 75);
    }

    // A new delay takes effect at the next step of a running move.
    void delayChangedDuringAMove()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        TVirtualClock clock;
        form.SetAnimationClock(&clock);
        // Set directly, without the dialog, so that the move starts slow and the input box has a
        // value other than the default to offer.
        form.Game().Settings.TimeDelay = 100;
        fixture.Answerer.ThenType(QStringLiteral("0"));
        TStepScheduler steps(form);
        // The command runs from within the move, at its tenth step. Ten waits of 100 are then
        // spent in full, which gives the 1000 expected of the clock.
        steps.At(10, [&] { Drive(form).Run("SetTimeDelayMenuItem"); });
        form.Presenter().MoveADisk({1, 3});
        // The clock is declared after the fixture and so is destroyed before it. Detaching it here
        // keeps the form from holding a pointer to a dead object.
        form.SetAnimationClock(nullptr);
        QCOMPARE(form.Game().Settings.TimeDelay, 0);
        // The wait under way when the delay changed still ran its full time;
        // every later step waited nothing.
        QCOMPARE(clock.Time, 10u * 100u);
        // Shows that the move went on after the change. Without this, a move that ended at step
        // ten would give the same clock time and prove nothing about the new delay.
        QVERIFY(steps.Steps > 10);
        QCOMPARE(form.Game().Disks()[1].Peg, 3);
        QCOMPARE(fixture.Answerer.InputValues, QStringList{"100"});
    }

    // The designed sizes include the window manager's frame, whatever frame
    // the platform gives.
    void designedOuterSizes()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TAboutForm &about = fixture.Game.AboutForm;
        QList<QPair<QWidget *, QSize>> windows = {{&fixture.Form, QSize(636, 435)},
                                                 {&fixture.ColorForm, QSize(211, 196)},
                                                 {&about, QSize(523, 394)}};
        for (const auto &[window, outer] : windows) {
            window->show();
            // The window system may report the frame some time after show() returns, so the size
            // is polled for up to a minute instead of being read once.
            QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry().size(), outer, 60000);
            // The main form stays open because its width and board are checked after the loop.
            if (window != &fixture.Form)
                window->hide();
        }
        QCOMPARE(fixture.Form.OuterWidth(), 636);
        QCOMPARE(BoardOf(fixture.Form).DiskShapes[9]->Rect().x(), 16); // laid out from the designed width
    }

    void preselection_data()
    {
        QTest::addColumn<QString>("item");
        // The grid index of the part's default colour. These are the same yellow, white and black
        // that preselection() expects to find unchanged afterwards.
        QTest::addColumn<int>("index");
        QTest::newRow("background: yellow") << "SetBackgroundColorMenuItem" << 11;
        QTest::newRow("disks: white") << "SetDisksColorMenuItem" << 15;
        QTest::newRow("spindles: black") << "SetSpindleColorMenuItem" << 0;
    }
    void preselection()
    {
        QFETCH(QString, item);
        QFETCH(int, index);
        TFixture fixture;
        QVERIFY(fixture.Show());
        // -1 is no cell's index, so the comparison below fails if the handler never runs.
        int shown = -1;
        fixture.Answerer.Then([&](QDialog *dialog) {
            shown = fixture.ColorForm.TheColorGrid->ForegroundIndex();
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select A Color"));
            fixture.ColorForm.OKButton->click();
        });
        fixture.Form.findChild<QAction *>(item)->trigger();
        QCOMPARE(shown, index);
        // Confirmed as preselected: every colour stays what it was.
        QCOMPARE(fixture.Form.Colour(TBoardPart::Background), QColor(Qt::yellow));
        QCOMPARE(BoardOf(fixture.Form).DiskShapes[9]->FillColor(), QColor(Qt::white));
        QCOMPARE(BoardOf(fixture.Form).SpindleBase->FillColor(), QColor(Qt::black));
    }

    // Covers two things at once: closing the dialog by its close box keeps the picked colour, and
    // a new disk colour also reaches the disks that are hidden at the time.
    void navyByKeyboardThroughTheCloseBox()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        // With three disks in play, disks 4 to 9 are hidden while the colour changes. The loop
        // below checks all nine, and going back to nine disks shows that the colour lasts through
        // a new layout.
        fixture.Answerer.ThenType(QStringLiteral("3"));
        Drive(form).Run("SetNumberOfDisksMenuItem");

        fixture.Answerer.Then([&](QDialog *dialog) {
            TColorGrid *grid = fixture.ColorForm.TheColorGrid;
            // From white (bottom right) up two rows and round to the left column.
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right})
                QTest::keyClick(grid, key);
            QCOMPARE(grid->ForegroundIndex(), 15); // moving alone picks nothing
            // F makes the cell under the cursor the foreground; until then the selection stays on
            // 15.
            QTest::keyClick(grid, Qt::Key_F);
            dialog->close();
        });
        Drive(form).Run("SetDisksColorMenuItem");
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(BoardOf(form).DiskShapes[i]->FillColor(), Navy);

        fixture.Answerer.ThenType(QStringLiteral("9"));
        Drive(form).Run("SetNumberOfDisksMenuItem");
        QVERIFY(BoardOf(form).DiskShapes[9]->IsShown());
        QCOMPARE(BoardOf(form).DiskShapes[9]->FillColor(), Navy);
    }

    void spindlesAndBackground()
    {
        TFixture fixture;
        QVERIFY(fixture.Show());
        TMainForm &form = fixture.Form;
        auto clickCell = [&](int index) {
            // The handler runs after clickCell has returned, so index is captured by value; a
            // reference to the parameter would be dangling by then.
            fixture.Answerer.Then([&, index](QDialog *) {
                TColorGrid *grid = fixture.ColorForm.TheColorGrid;
                // The middle of the cell in a grid of four by four. Cell 9 is column 1, row 2, so
                // the point lies at 3/8 of the width and 5/8 of the height.
                const QPoint centre((index % 4) * grid->width() / 4 + grid->width() / 8,
                                    (index / 4) * grid->height() / 4 + grid->height() / 8);
                QTest::mouseClick(grid, Qt::LeftButton, {}, centre);
                QTest::keyClick(&fixture.ColorForm, Qt::Key_Return); // Ok is the default button
            });
        };
        clickCell(9);
        Drive(form).Run("SetSpindleColorMenuItem");
        // One command colours the three spindles and their base together.
        for (TShape *shape : {BoardOf(form).Spindle1, BoardOf(form).Spindle2, BoardOf(form).Spindle3, BoardOf(form).SpindleBase})
            QCOMPARE(shape->FillColor(), QColor(255, 0, 0));
        clickCell(14);
        Drive(form).Run("SetBackgroundColorMenuItem");
        QCOMPARE(form.Colour(TBoardPart::Background), QColor(0, 255, 255));
        QCOMPARE(BoardOf(form).DiskShapes[1]->FillColor(), QColor(Qt::white));
        // And so the board paints them.
        const QImage painted = BoardOf(form).grab().toImage();
        QCOMPARE(painted.pixelColor(2, 2), QColor(0, 255, 255));
        const QRect spindle = BoardOf(form).Spindle2->Rect();
        // Spindle 2 carries no disk in the starting position, so its own colour shows just inside
        // its top edge.
        QCOMPARE(painted.pixelColor(spindle.center().x(), spindle.top() + 1), QColor(255, 0, 0));
    }

    // The picked cell's frame and "FG" stand out from every colour by at
    // least 3:1, as marks that carry meaning must.
    void pickedMarkStandsOut_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 16; ++i)
            QTest::newRow(GridColorNames[i]) << i;
    }
    void pickedMarkStandsOut()
    {
        QFETCH(int, index);
        TColorGrid grid;
        // No layout surrounds this grid, so it is given its preferred size before it is painted
        // and its cells are measured.
        grid.resize(grid.sizeHint());
        grid.SetForegroundIndex(index);
        const QImage image = grid.grab().toImage();
        const QColor fill = GridColors[index];
        const QRect cell = grid.CellRect(index);
        // One pixel in from the left edge and halfway down lies on the frame, clear of the
        // letters.
        const QColor frame = image.pixelColor(cell.left() + 1, cell.center().y());
        QVERIFY2(Contrast(frame, fill) >= 3.0, qPrintable(Rgb(frame) + " on " + Rgb(fill)));
        // The letters: their strongest pixel.
        double letters = 1.0;
        // The margin of four pixels keeps the frame out of the search; otherwise the frame could
        // pass for the letters.
        for (int y = cell.top() + 4; y < cell.bottom() - 4; ++y)
            for (int x = cell.left() + 4; x < cell.right() - 4; ++x)
                letters = qMax(letters, Contrast(image.pixelColor(x, y), fill));
        QVERIFY2(letters >= 3.0, qPrintable(QString::number(letters)));
    }

    // The About text shows when it has the focus: a solid ring on its frame
    // that stands out from the dialog and from the text's ground, and none
    // without the focus.
    void aboutTextShowsFocus()
    {
        // The application takes ownership of the style and deletes it when another one is set, so
        // it must not be deleted here.
        QApplication::setStyle(new TFocusStyle);
        TAboutForm about(nullptr, FindProgramDirectory(QStringLiteral(SPINDREL_PROGRAM_FILE)));
        about.show();
        about.activateWindow();
        // A widget has the keyboard focus only while its window is active, so the hasFocus()
        // checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QTextEdit *memo = about.AboutInfoMemo;
        // Both pixels of the frame's width, on each side, halfway along.
        auto edge = [&] {
            const QImage image = memo->grab().toImage();
            const int w = image.width(), h = image.height();
            QList<QColor> pixels;
            for (const QPoint &p : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2), QPoint(w - 2, h / 2),
                                    QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(w / 2, h - 1), QPoint(w / 2, h - 2)})
                pixels << image.pixelColor(p);
            return pixels;
        };
        const QColor face = about.palette().color(QPalette::Window);
        const QColor ground = memo->palette().color(QPalette::Base);
        QVERIFY(!memo->hasFocus());
        // Without the focus a pixel passes if it stays below 3:1 against either the dialog or the
        // text's ground. The ring checked further down must reach 3:1 against both, so no pixel
        // can satisfy both loops.
        for (const QColor &pixel : edge())
            QVERIFY2(Contrast(pixel, face) < 3.0 || Contrast(pixel, ground) < 3.0, qPrintable(Rgb(pixel)));
        memo->setFocus(Qt::TabFocusReason);
        QVERIFY(memo->hasFocus());
        for (const QColor &pixel : edge()) {
            QVERIFY2(Contrast(pixel, face) >= 3.0, qPrintable(Rgb(pixel) + " on " + Rgb(face)));
            QVERIFY2(Contrast(pixel, ground) >= 3.0, qPrintable(Rgb(pixel) + " on " + Rgb(ground)));
        }
        // The style applies to the whole application, so it is replaced here to keep the focus
        // style out of tests that run later.
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    void colorTable()
    {
        QCOMPARE(GridColors[4], Navy);
        QCOMPARE(GridColors[11], QColor(255, 255, 0));
        // Going from index to colour and back also proves the sixteen colours distinct: a
        // duplicate would return one index for two cells.
        for (int i = 0; i < 16; ++i)
            QCOMPARE(ColorToGridIndex(GridColors[i]), i);
    }
};

// Creates the QApplication that the widgets need, then runs the private slots in the order they
// are declared, once per row where a matching _data slot exists.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
