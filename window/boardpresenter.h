// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include "captionfit.h"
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
// Re-Initialize, presses and drags on the board itself) are its own; the
// window runs them through its runner.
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
    // stand; in manual play only. Asked while a disk flies, it waits until
    // the disk has landed.
    void ShowNextMove();
    // The computer finishes the manual game in the fewest moves; a stop
    // hands the game back to the player. Asked while a disk flies, it
    // waits until the disk has landed and the move is counted.
    void FinishFromHere();
    // Escape: takes back the first press of a pair, and once none is
    // pending stops the play.
    void Escape();
    // A press on the board in peg `peg`'s column: the peg button's press,
    // heard as it is; a disk picked so is marked until it is put or the
    // play stops.
    void PressPegOnBoard(int peg);

    // Dragging a disk: the top disk of `peg`, grabbed at `point` (board
    // coordinates). Refused (false) when that point is not on it, or while
    // a disk is in the air or the computer plays or finishes: the disks are
    // theirs then.
    bool BeginDrag(int peg, QPoint point);
    // The dragged disk follows the pointer, held where it was grabbed.
    // False once the drag is over: a move or a restack took the disk back.
    bool DragTo(QPoint point);
    // The disk let go over peg `peg` (nought: outside every peg's column).
    // Over another peg it makes the move of a pair of presses (its peg,
    // then `peg`), counted, spoken and refused as theirs, whatever a single
    // press had picked before. A refused move, a drop on its own peg or
    // outside, goes back to its place, animated and counting nothing.
    void DropOn(int peg);
    // Escape during a drag: the disk goes back to its place.
    void CancelDrag();
    // Re-Initialize from the menu, heard as a restack.
    void ReInitializeAnnounced();
    // Speaks the whole board.
    void SpeakBoard();
    // The tower was restacked by a new layout: a screen reader hears it.
    void AnnounceRestack();
    // The board was laid out for a new width (`old`, the spacings before):
    // the disks at rest stand in their places, a disk in the air, held or
    // going back keeps its place among the pegs. The play goes on.
    void Relaid(const TBoardGeometry &old);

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
    void InTurn(bool untilLanded, std::function<void()> then, TMovePair pair = {}) override;
    void ShowVerdict(const std::string &text) override;
    void ShowInformation(const std::string &text) override;
    void ShowError(const std::string &text) override;

private:
    // A command of manual play given outside it, or while the computer
    // finishes: says why nothing happens. True when it may go on.
    bool InManualPlay();
    // While the computer finishes, the player's commands wait: says so.
    // True when it is finishing.
    bool TellIfFinishing();
    // The next move marked and said, and the computer's finish: the two
    // commands above in their turn, in manual play.
    void MarkNextMove();
    void Finish();
    // A disk held by the pointer: its peg, where it was grabbed (from its
    // top left corner), and the stacking it was taken from.
    struct TDrag {
        int Disk;
        int From;
        QPoint Grab;
        int Stacking;
    };

    void Press(int peg, bool onBoard);
    // The pick of a first press taken back; heard, and with `shown` also
    // in the status bar.
    void CancelPick(bool shown);
    // Runs what waited for the disks in the air to land, once none is.
    void RunWaiting();
    // Something asked for now has to wait its turn: something waits
    // already, or with `untilLanded` a disk is in the air.
    bool MustWait(bool untilLanded) const;
    // The position once the pairs that wait have been made, as far as the
    // rules allow them: a pick is taken from there.
    TPuzzle Foreseen() const;
    // A disk on its way across the board: in the air, held, or going back.
    bool OnItsWay(int disk) const;
    // The dragged disk is still where the drag took it from: no restack and
    // no move has taken it meanwhile.
    bool StillHeld(const TDrag &drag) const;
    // The way a move takes disk `disk` onto peg `peg`, down to the level
    // `level` gives once the disk is above the peg.
    TDiskPath PathOnto(int disk, int peg, std::function<int()> level) const;
    // What the board shows beside the play buttons: the counter and the
    // fewest moves during a play, and after a won game with its verdict.
    void ShowControls();
    // The disk of `drag` back to its place on its own peg, by the path a
    // move takes, unless the tower was restacked or a move took it meanwhile.
    void PutBack(const TDrag &drag);
    // A move takes the board's disks: a disk held by the pointer goes back
    // to its place at once and the drag is over.
    void EndDragAtOnce();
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
    // The move counter, kept as wide as its caption.
    CaptionFit::TFittedLabel Counter;
    TSpeechPace Pace;
    // The pick came from a press on the board itself. A pick by the peg
    // buttons or keys is not marked: those players see what they always saw.
    bool PickedOnBoard = false;
    // The next move the player asked to see, its disk nought when none.
    int HintDisk = 0;
    int HintPeg = 0;
    std::function<void(const QString &)> StatusLine;
    std::optional<TDrag> Dragged;
    // The disks moving now, moves nested in one another and returns.
    int Flights = 0;
    // The dragged disk on its way back to its place, nought when none.
    int Returning = 0;
    // Moves and commands waiting for the disks in the air to land, in the
    // order they were asked for.
    struct TWaiting {
        std::function<void()> Then;
        TMovePair Pair;
    };
    std::deque<TWaiting> Waiting;
    // The last won game's verdict, shown with its count until the next
    // play starts; empty when none.
    QString Verdict;
};
