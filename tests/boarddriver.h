// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "window/announcer.h"
#include "window/board.h"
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
    // A menu command, by its item's object name.
    void Run(const char *menuItem) const
    {
        Form.findChild<QAction *>(QLatin1String(menuItem))->trigger();
    }

    // What the board shows.
    bool AutomaticPlayShown() const { return Board.AutomaticPlayButton->isVisible(); }
    bool ManualPlayShown() const { return Board.ManualPlayButton->isVisible(); }
    bool StopAutomaticPlayShown() const { return Board.StopAutoPlayButton->isVisible(); }
    bool StopManualPlayShown() const { return Board.StopManualPlayButton->isVisible(); }
    bool CounterShown() const { return Board.MovesDisplayLabel->isVisible(); }
    QString Counter() const { return Board.MovesDisplayLabel->text(); }
    bool FewestShown() const { return Board.FewestMovesLabel->isVisible(); }
    QString Fewest() const { return Board.FewestMovesLabel->text(); }
    // The picked disk and the next best move, as the board marks them.
    TBoardMarks Marks() const { return Board.Marks(); }
    QString StatusLine() const { return Form.statusBar()->currentMessage(); }
    // No play on: both start buttons, neither stop button, no counter.
    bool IsIdle() const
    {
        return AutomaticPlayShown() && ManualPlayShown() && !StopAutomaticPlayShown() && !StopManualPlayShown()
               && !CounterShown();
    }

    // What a screen reader hears last.
    QString Heard() const
    {
        const TAnnouncer *announcer = Form.findChild<TAnnouncer *>();
        const QWidget *note = announcer ? announcer->Current() : nullptr;
        return note ? static_cast<const TAnnouncement *>(note)->Message() : QString();
    }

private:
    const TMainForm &Form;
    TBoard &Board;
};

inline TBoardDriver Drive(const TMainForm &form) { return TBoardDriver(form); }
