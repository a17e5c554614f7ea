// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include <QMainWindow>
#include <QString>

#include "boardgeometry.h"
#include "commandrunner.h"
#include "gamewindow.h"
#include "puzzle/gamehost.h"
#include "puzzle/puzzle.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class TAnnouncer;
class TShape;
class TAnimationClock;

// The game's one main window: the board of three spindles and nine disks,
// the play buttons, the menu and the status bar. It hosts the play rules of
// the puzzle core and carries out their moves as animations.
//
// The play buttons, Re-Initialize and the layout are its own; the other menu
// commands live with their dialogs and are attached from outside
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

    TPuzzle Puzzle;
    TBoardGeometry Geometry;

    // The board's controls, positioned in the client area below the menu.
    QWidget *Board = nullptr;
    TShape *Spindle1 = nullptr;
    TShape *Spindle2 = nullptr;
    TShape *Spindle3 = nullptr;
    TShape *SpindleBase = nullptr;
    QLabel *StartLabel = nullptr;
    QLabel *EndLabel = nullptr;
    std::array<TShape *, MaxNumberOfDisks + 1> DiskShapes{}; // Disk1..Disk9 at 1..9
    QLabel *MovesDisplayLabel = nullptr;
    QPushButton *AutomaticPlayButton = nullptr;
    QPushButton *StopAutoPlayButton = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *ManualPlayButton = nullptr;
    QStatusBar *StatusBar = nullptr;
    QPushButton *StopManualPlayButton = nullptr;
    // Speaks the move count to a screen reader after every move of a game.
    TAnnouncer *Announcer = nullptr;

    QMenu *PegsMenuItem = nullptr;
    QAction *SetStartPegMenuItem = nullptr;
    QAction *SetEndPegMenuItem = nullptr;
    QAction *SetNumberOfDisksMenuItem = nullptr;
    QAction *ReInitializeDisksMenuItem = nullptr;
    QMenu *OptionsMenuItem = nullptr;
    QAction *SetTimeDelayMenuItem = nullptr;
    QAction *SetBackgroundColorMenuItem = nullptr;
    QAction *SetDisksColorMenuItem = nullptr;
    QAction *SetSpindleColorMenuItem = nullptr;
    QMenu *HelpMenuItem = nullptr;
    QAction *HelpIntroductionMenuItem = nullptr;
    QAction *HelpAboutMenuItem = nullptr;

    // Restores the window if it is minimised, keeping it maximised or full
    // screen if it was; raises and activates it.
    void BringToFront();

    // The width of the window with its frame; the layout works from it.
    int OuterWidth() const;
    // Resizes the window so that its size with the frame is w x h.
    void SetOuterSize(int w, int h);
    QColor BackgroundColor() const { return Colour(TBoardPart::Background); }

    // Layout and animation.
    void CalculateDiskSizesAndPositions();
    // The animation's time: the millisecond counter, or a test's own clock
    // (nullptr puts the counter back). The clock must outlive its use.
    void SetAnimationClock(TAnimationClock *clock) { Runner.SetClock(clock); }
    // The window has started closing: whatever runs underneath unwinds.
    bool IsClosing() const { return Runner.IsClosing(); }

    // Commands.
    void AutomaticPlayButtonClick();
    void StopAutoPlayButtonClick();
    void ManualPlayButtonClick();
    void StopManualPlayButtonClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ReInitializeDisksMenuItemClick();

    // Puts the long part of a hint (after the first "|") in the status bar.
    void StatusBarUpdate(const QString &hint);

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
    QWidget *DialogParent() override { return this; }
    void SettingsChanged() override { CalculateDiskSizesAndPositions(); }
    QColor Colour(TBoardPart part) const override;
    void SetColour(TBoardPart part, const QColor &colour) override;
    void ShowError(const QString &text) override;

    void ShowInformation(const QString &text);

signals:
    // A disk in motion has made one 5-pixel step; the wait follows.
    void DiskStepped();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    // A command as the controls run it: through the runner.
    std::function<void()> RunCommand(void (TMainForm::*command)());
    void CreateMenu();
    void FormShow();
    void FormResize();
    void PlaceLabels();
    void PressPegButton(int peg);
    // What a screen reader says of the board, the disks and the play
    // buttons, brought up to date. Qt tells an active screen reader of each
    // change (DescriptionChanged), which it speaks for the focused object.
    void UpdateAccessibleDescriptions();

    // One 5-pixel step of a moving disk, then the wait; false once the
    // window is closing or the tower was restacked under the move.
    bool StepDisk(TShape *shape, int dx, int dy, int restacks);

    TCommandRunner Runner;
    bool FirstShow = true;
};
