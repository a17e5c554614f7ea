// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "window/announcer.h"
#include "window/board.h"
#include "window/gameclock.h"
#include "window/mainform.h"

// Plays on the board as a player does and reads it as a player sees and
// hears it. Tests of the play go through here rather than to the board's
// widgets, so that a new board changes this file and not those tests; the
// tests of the layout itself still measure the widgets.
class TBoardDriver {
public:
    explicit TBoardDriver(const TMainForm &form)
        : Form(form), Board(*form.findChild<TBoard *>(QStringLiteral("Board")))
    {
    }

    // The peg buttons and the play buttons, pressed (the press returns once
    // whatever it started, a move or a whole game, has ended).
    void PressPeg(int peg) const { Board.PegButtons()[peg - 1]->click(); }
    void StartAutomaticPlay() const { Board.AutomaticPlayButton->click(); }
    void StartManualPlay() const { Board.ManualPlayButton->click(); }
    void StopAutomaticPlay() const { Board.StopAutoPlayButton->click(); }
    void StopManualPlay() const { Board.StopManualPlayButton->click(); }
    // The player's commands of the Pegs menu.
    void NextBestMove() const { Run("NextBestMoveMenuItem"); }
    void FinishFromHere() const { Run("FinishFromHereMenuItem"); }
    void TakeBack() const { Run("TakeBackMenuItem"); }
    void Redo() const { Run("RedoMenuItem"); }
    void StartScrambled() const { Run("ScrambledTowerMenuItem"); }
    // A menu command, by its item's object name.
    void Run(const char *menuItem) const
    {
        Form.findChild<QAction *>(QLatin1String(menuItem))->trigger();
    }

    // Play on the board itself: the left button, or one finger, at points
    // of the board. The events come to the window as a real device's do, to
    // whatever lies under the point first. A press or release that starts a
    // move returns once it has ended, boxes and all.
    void PressAt(QPoint point) const { QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(point)); }
    void MoveTo(QPoint point) const { QTest::mouseMove(Window(), InWindow(point)); }
    void ReleaseAt(QPoint point) const { QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(point)); }
    void ClickAt(QPoint point) const
    {
        PressAt(point);
        ReleaseAt(point);
    }
    // Another button's click.
    void ClickAt(QPoint point, Qt::MouseButton button) const
    {
        QTest::mouseClick(Window(), button, {}, InWindow(point));
    }
    void DoubleClickAt(QPoint point) const { QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(point)); }
    void TouchAt(QPoint point) const { QTest::touchEvent(Window(), TouchScreen()).press(0, InWindow(point), Window()); }
    void TouchMoveTo(QPoint point) const { QTest::touchEvent(Window(), TouchScreen()).move(0, InWindow(point), Window()); }
    void TouchUpAt(QPoint point) const { QTest::touchEvent(Window(), TouchScreen()).release(0, InWindow(point), Window()); }
    // A press and release, or a tap, above peg `peg`'s disks.
    void ClickOverPeg(int peg) const { ClickAt(OverPeg(peg)); }
    void TapOverPeg(int peg) const
    {
        TouchAt(OverPeg(peg));
        TouchUpAt(OverPeg(peg));
    }
    // Disk `disk`, held by its middle, carried to `to` in a few moves as a
    // hand does, and let go there.
    void DragDisk(int disk, QPoint to) const
    {
        const QPoint from = OnDisk(disk);
        PressAt(from);
        for (int i = 1; i <= 3; ++i)
            MoveTo(from + (to - from) * i / 3);
        ReleaseAt(to);
    }
    void TouchDragDisk(int disk, QPoint to) const
    {
        const QPoint from = OnDisk(disk);
        TouchAt(from);
        for (int i = 1; i <= 3; ++i)
            TouchMoveTo(from + (to - from) * i / 3);
        TouchUpAt(to);
    }
    // A key pressed in the window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(Window(), key, modifiers); }
    // The same key again as a key held down repeats it: a press that says
    // it is an auto-repeat.
    void KeyRepeated(Qt::Key key) const
    {
        QTest::simulateEvent(Window(), true, key, {}, QTest::keyToAscii(key) ? QString(QChar(QTest::keyToAscii(key))) : QString(), true);
    }

    // Where things are on the board: a point in peg `peg`'s column above
    // its disks, the middle of a disk, and the rectangle it covers.
    QPoint OverPeg(int peg) const { return {Form.BoardGeometry().PegCentre(peg), Board.SpindleTop() + 2}; }
    QPoint OnDisk(int disk) const { return Board.DiskRect(disk).center(); }
    QRect DiskRect(int disk) const { return Board.DiskRect(disk); }
    int BaseTop() const { return Board.BaseTop(); }
    // A point of the board itself, with no control on it, in no peg's
    // column: below the base. Null when the controls cover it all.
    QPoint OffEveryColumn() const
    {
        for (int y = Board.BaseBottom(); y < Board.height(); ++y)
            for (int x = 0; x < Board.width(); x += 4)
                if (!Board.childAt(x, y))
                    return {x, y};
        return {};
    }
    // Where disk `disk` rests by its record, on the board as laid out now.
    QRect RestingPlace(int disk) const
    {
        const TDiskType &record = Form.Game().Disks()[disk];
        const QRect now = Board.DiskRect(disk);
        const TBoardGeometry &geometry = Form.BoardGeometry();
        return {geometry.RestingPlace(record.Peg, record.Level, now.width(), Board.BaseTop()), now.size()};
    }
    // Every disk in play shown where it rests, as wide as the board makes it.
    bool AllAtRest() const
    {
        for (int i = 1; i <= Form.Game().Settings.NumberOfDisks; ++i)
            if (Board.DiskRect(i) != RestingPlace(i) || Board.DiskRect(i).width() != i * Form.BoardGeometry().DiskWidthStep)
                return false;
        return true;
    }
    QSize BoardSize() const { return Board.size(); }

    // What the board shows.
    bool AutomaticPlayShown() const { return Board.AutomaticPlayButton->isVisible(); }
    bool ManualPlayShown() const { return Board.ManualPlayButton->isVisible(); }
    bool StopAutomaticPlayShown() const { return Board.StopAutoPlayButton->isVisible(); }
    bool StopManualPlayShown() const { return Board.StopManualPlayButton->isVisible(); }
    bool CounterShown() const { return Board.MovesDisplayLabel->isVisible(); }
    QString Counter() const { return Board.MovesDisplayLabel->text(); }
    bool FewestShown() const { return Board.FewestMovesLabel->isVisible(); }
    QString Fewest() const { return Board.FewestMovesLabel->text(); }
    // A won game's verdict, under its count.
    bool VerdictShown() const { return Board.VerdictLabel->isVisible(); }
    QString Verdict() const { return Board.VerdictLabel->text(); }
    // The game's clock as the label shows it, kept up to date by its timer
    // on the test's clock (TVirtualClock::Advance), and the number of a
    // scrambled tower in the status bar, empty when none is shown.
    bool ClockShown() const { return Board.TimeLabel->isVisible(); }
    QString Clock() const { return Board.TimeLabel->text(); }
    QString ClockName() const { return Board.TimeLabel->accessibleName(); }
    QString ScrambleShown() const
    {
        const QLabel *label = Form.findChild<QLabel *>(QStringLiteral("ScrambleLabel"));
        return label && label->isVisible() ? label->text() : QString();
    }
    // The picked disk and the next best move, as the board marks them.
    TBoardMarks Marks() const { return Board.Marks(); }
    QString StatusLine() const { return Form.statusBar()->currentMessage(); }
    // No play on: both start buttons, neither stop button, no counter but
    // a won game's, with its verdict.
    bool IsIdle() const
    {
        return AutomaticPlayShown() && ManualPlayShown() && !StopAutomaticPlayShown() && !StopManualPlayShown()
               && CounterShown() == VerdictShown() && FewestShown() == VerdictShown();
    }

    // What a screen reader hears last.
    QString Heard() const
    {
        const TAnnouncer *announcer = Form.findChild<TAnnouncer *>();
        const QWidget *note = announcer ? announcer->Current() : nullptr;
        return note ? static_cast<const TAnnouncement *>(note)->Message() : QString();
    }
    // What was heard lately, oldest first: the announcer keeps the last few.
    QStringList HeardLately() const
    {
        QStringList heard;
        if (const TAnnouncer *announcer = Form.findChild<TAnnouncer *>())
            for (const TAnnouncement *note :
                 announcer->findChildren<TAnnouncement *>(Qt::FindDirectChildrenOnly))
                heard << note->Message();
        return heard;
    }

private:
    QWindow *Window() const { return Form.windowHandle(); }
    QPoint InWindow(QPoint point) const { return Board.mapTo(&Form, point); }
    static QPointingDevice *TouchScreen()
    {
        static QPointingDevice *const device = QTest::createTouchDevice();
        return device;
    }

    const TMainForm &Form;
    TBoard &Board;
};

inline TBoardDriver Drive(const TMainForm &form) { return TBoardDriver(form); }
