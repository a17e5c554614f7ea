// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "diskanimation.h"
#include "puzzle/gamehost.h"
#include "speechpace.h"

class QWidget;
class TAnnouncer;
class TBoard;
struct TBoardGeometry;
class TCommandRunner;
class TPuzzle;

// The board's side of the game: it carries out what the play rules ask
// (moves as animations, the counter, the play buttons, the boxes) and is
// the one place that decides what a screen reader hears of it. Every move
// is shown, recorded and spoken from the one call that knows how it ended.
//
// The play commands of the board (the play buttons, the peg buttons, B and
// Re-Initialize) are its own; the window runs them through its runner.
class TBoardPresenter : public TGameHost {
    Q_DECLARE_TR_FUNCTIONS(TBoardPresenter)

public:
    // `onStep` hears of every animation step, before its wait. The boxes
    // are owned by `dialogParent`.
    TBoardPresenter(TBoard &board, TPuzzle &puzzle, const TBoardGeometry &geometry, TCommandRunner &runner,
                    TAnnouncer &announcer, QWidget &dialogParent, std::function<void()> onStep);

    // The board's commands.
    void StartAutomaticPlay();
    void StartManualPlay();
    void StopPlay();
    void PressPeg(int peg);
    // Marks and speaks the first move of the fewest from where the disks
    // stand; in manual play only.
    void ShowNextMove();
    // The computer finishes the manual game in the fewest moves; a stop
    // hands the game back to the player.
    void FinishFromHere();
    // Re-Initialize from the menu, heard as a restack.
    void ReInitializeAnnounced();
    // Speaks the whole board.
    void SpeakBoard();
    // The tower was restacked by a new layout: a screen reader hears it.
    void AnnounceRestack();

    // Where a line for the status bar goes.
    void SetStatusLine(std::function<void(const QString &)> show) { StatusLine = std::move(show); }

    // Modal boxes, none once the window is closing.
    void ShowInformation(const QString &text);
    void ShowError(const QString &text);

    // TGameHost
    void ProcessPendingEvents() override;
    TMoveResult MoveADisk(int from, int to) override;
    void ReInitialize() override;
    void PlayControlsChanged() override;
    void PlayStarted(const std::string &caption) override;
    void MoveCounted(const TCountedMove &move, const std::string &caption) override;
    void ShowStatus(const std::string &text) override;
    void ShowInformation(const std::string &text) override;
    void ShowError(const std::string &text) override;

private:
    // A command of manual play given outside it, or while the computer
    // finishes: says why nothing happens. True when it may go on.
    bool InManualPlay();
    void Say(const QString &text);
    // Said and shown in the status bar.
    void Tell(const QString &text);
    // The board's marks brought up to date: the disk picked by a press on
    // the board, while it stays picked, and the next move shown on request,
    // until a disk moves or the play changes.
    void UpdateMarks();
    void ShowCount(const std::string &caption);
    // What a screen reader reads of the board, the disks and the counter,
    // brought up to date. Only when a move lands and is spoken, or the play
    // changes: never while a disk flies.
    void Describe();

    TBoard &Board;
    TPuzzle &Puzzle;
    const TBoardGeometry &Geometry;
    TCommandRunner &Runner;
    TAnnouncer &Announcer;
    QWidget &DialogParent;
    TDiskAnimation Animation;
    TSpeechPace Pace;
    // The pick came from a press on the board itself. A pick by the peg
    // buttons or keys is not marked: those players see what they always saw.
    bool PickedOnBoard = false;
    // The next move the player asked to see, its disk nought when none.
    int HintDisk = 0;
    int HintPeg = 0;
    std::function<void(const QString &)> StatusLine;
};
