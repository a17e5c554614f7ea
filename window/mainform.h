// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QMainWindow>
#include <QString>

#include "boardgeometry.h"
#include "commandrunner.h"
#include "diskanimation.h"
#include "gamewindow.h"
#include "puzzle/gamehost.h"
#include "puzzle/puzzle.h"

class QAction;
class TAnimationClock;
class TAnnouncer;
class TBoard;

// The game's one main window: the board (TBoard), the menu and the status
// bar. It hosts the play rules of the puzzle core and carries out their
// moves as animations.
//
// The play buttons, Re-Initialize and the layout are its own commands; the
// other menu commands live with their dialogs and are attached from outside
// (AttachCommand), acting on the window through TGameWindow.
//
// Every command runs on the GUI thread through one runner (TCommandRunner):
// an animation processes pending events between its steps, so any command
// may run nested inside another; the window never frees what a running
// command may still touch.
class TMainForm : public QMainWindow, public TGameHost, public TGameWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The menu commands that live outside the window.
    enum class TMenuCommand {
        SetStartPeg,
        SetEndPeg,
        SetNumberOfDisks,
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

    // TGameHost
    void ProcessPendingEvents() override;
    void MoveADisk(int from, int to) override;
    void ReInitialize() override;
    void PlayControlsChanged() override;
    void SetMovesCaption(const std::string &caption) override;
    void ShowInformation(const std::string &text) override;
    void ShowError(const std::string &text) override;

    // TGameWindow
    TPuzzle &Game() override { return Puzzle; }
    const TPuzzle &Game() const { return Puzzle; }
    QWidget *DialogParent() override { return this; }
    // Lays the board out afresh for the settings and restacks the tower,
    // which a screen reader hears.
    void SettingsChanged() override;
    QColor Colour(TBoardPart part) const override;
    void SetColour(TBoardPart part, const QColor &colour) override;
    void ShowError(const QString &text) override;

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
    // A command of the window's own as the controls run it: through the runner.
    std::function<void()> RunCommand(void (TMainForm::*command)());
    void FormShow();
    void FormResize();
    // The board laid out afresh for the width and the settings, the tower
    // restacked.
    void LayOut();
    void ShowInformation(const QString &text);

    // The window's own commands.
    void AutomaticPlayButtonClick();
    void StopPlayButtonClick();
    void ManualPlayButtonClick();
    void PressPegButton(int peg);
    void ReInitializeDisksMenuItemClick();
    // Speaks the whole board.
    void SpeakBoard();
    void AnnounceRestack();

    TPuzzle Puzzle;
    TBoardGeometry Geometry;
    TCommandRunner Runner;
    TDiskAnimation Animation;
    TBoard *Board = nullptr;
    // Speaks to a screen reader what the screen shows without words: moves,
    // picks, restacks, the board on request.
    TAnnouncer *Announcer = nullptr;
    QAction *CommandItems[int(TMenuCommand::HelpAbout) + 1] = {};
    bool FirstShow = true;
    // The outer size the board was last laid out for.
    QSize LaidOutSize;
    // The move that just landed, for the count's announcement to name.
    struct TLandedMove {
        int Disk = 0, From = 0, To = 0;
    };
    TLandedMove LandedMove;
};
