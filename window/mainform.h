// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QMainWindow>
#include <QString>

#include <memory>

#include "boardgeometry.h"
#include "commandrunner.h"
#include "window/gamewindow.h"
#include "puzzle/puzzle.h"

class QAction;
class QLabel;
class TAnimationClock;
class TAnnouncer;
class TBoard;
class TBoardPresenter;

// The game's one main window: the board (TBoard), the menu, the status bar,
// the window's sizes and its closing. What happens on the board, the play
// and what a screen reader hears of it, is the board presenter's
// (TBoardPresenter); the window wires the play buttons, the keys and
// Re-Initialize to it. The other menu commands live with their dialogs and
// are attached from outside (AttachCommand), acting on the window through
// TGameWindow.
//
// Every command runs on the GUI thread through one runner (TCommandRunner):
// an animation processes pending events between its steps, so any command
// may run nested inside another; the window never frees what a running
// command may still touch.
class TMainForm : public QMainWindow, public TGameWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Where the number of a scrambled tower comes from: chance, or, while
    // set, a draw of a test's own, for every window of the process.
    static void SetScrambleDraw(std::function<int()> draw);

    // The menu commands that live outside the window.
    enum class TMenuCommand {
        SetStartPeg,
        SetEndPeg,
        SetNumberOfDisks,
        ScrambleNumber,
        SetTimeDelay,
        SetBackgroundColor,
        SetDisksColor,
        SetSpindleColor,
        HelpIntroduction,
        HelpAbout,
    };
    // `command` runs, through the runner, when the menu item is chosen.
    void AttachCommand(TMenuCommand which, std::function<void()> command);

    // Restores the window if it is minimised, keeping it maximised or full
    // screen if it was; raises and activates it.
    void BringToFront();

    // The width of the window with its frame; the layout works from it.
    int OuterWidth() const;
    // Resizes the window so that its size with the frame is w x h.
    void SetOuterSize(int w, int h);
    // The board's spacings for the present width.
    const TBoardGeometry &BoardGeometry() const { return Geometry; }

    // The animation's time: the millisecond counter, or a test's own clock
    // (nullptr puts the counter back). The clock must outlive its use.
    void SetAnimationClock(TAnimationClock *clock) { Runner.SetClock(clock); }
    // The window has started closing: whatever runs underneath unwinds.
    bool IsClosing() const { return Runner.IsClosing(); }

    // The board's side of the game: its play commands and moves.
    TBoardPresenter &Presenter() { return *BoardPresenter; }

    // The game: its settings, disks and play state.
    TPuzzle &Game() { return Puzzle; }
    const TPuzzle &Game() const { return Puzzle; }

    // TGameWindow
    TGameSettings &GameSettings() override { return Puzzle.Settings; }
    QWidget *DialogParent() override { return this; }
    // Lays the board out afresh for the settings and restacks the tower,
    // which a screen reader hears.
    void SettingsChanged() override;
    QColor Colour(TBoardPart part) const override;
    void SetColour(TBoardPart part, const QColor &colour) override;
    void ShowError(const QString &text) override;
    void StartScrambledPlay(int number) override;
    int LastScrambleNumber() const override { return LastScramble; }

signals:
    // A disk in motion has made one 5-pixel step; the wait follows.
    void DiskStepped();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Keys, and the buttons' commands through the runner.
    void ConnectControls();
    void CreateMenu();
    void FormShow();
    void FormResize();
    // A board command as the controls run it: through the runner.
    std::function<void()> RunBoardCommand(void (TBoardPresenter::*command)());
    // The board laid out afresh for the width and the settings, the tower
    // restacked.
    void LayOut();
    // The board laid out for a new width, every disk where it stands.
    void ReLayOut();

    TPuzzle Puzzle;
    TBoardGeometry Geometry;
    TCommandRunner Runner;
    TBoard *Board = nullptr;
    // Speaks to a screen reader what the screen shows without words.
    TAnnouncer *Announcer = nullptr;
    std::unique_ptr<TBoardPresenter> BoardPresenter;
    QAction *CommandItems[int(TMenuCommand::HelpAbout) + 1] = {};
    // Before the first showing: the board is not laid out yet.
    bool FirstShow = true;
    int LastScramble = 0;
};
