// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include "boardvoice.h"
#include "window/captionfit.h"
#include "diskanimation.h"
#include "diskdrag.h"
#include "playmarks.h"
#include "puzzle/gamehost.h"
#include "turnqueue.h"

class QWidget;
class TAnnouncer;
class TBoard;
struct TBoardGeometry;
class TCommandRunner;
class TGameClock;
class TPuzzle;

// The board's side of the game: it hosts the play rules, carrying out what
// they ask (moves as animations, the counter, the play buttons, the boxes),
// and runs the board's commands. Every move is shown, recorded and spoken
// from the one call that knows how it ended; what is heard and when is its
// voice's (TBoardVoice), the drag's state its drag's (TDiskDrag), the
// marks its marks' (TPlayMarks), and what waits its turn is queued in
// TTurnQueue.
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
    // Manual play from the scrambled tower of `number`.
    void StartScrambledPlay(int number);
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
    // Takes back the last move of the manual game, or makes again the last
    // move taken back; says why not where it cannot. It acts at rest:
    // asked while a disk flies or goes back to its place, it waits until
    // the disk has landed and the move is counted; a disk the pointer holds
    // goes back to its place first, quietly.
    void TakeBackMove();
    void RedoMove();
    // Escape: takes back the first press of a pair, and once none is
    // pending stops the play.
    void Escape();
    // A press on the board in peg `peg`'s column: the peg button's press,
    // heard as it is; a disk picked so is marked until it is put or the
    // play stops.
    void PressPegOnBoard(int peg);

    // Dragging a disk: the top disk of `peg`, grabbed at `point` (board
    // coordinates). Refused (false) when that point is not on it, or while
    // a disk moves on the board or the computer plays or finishes: the
    // disks are theirs then.
    bool BeginDrag(int peg, QPoint point);
    // The dragged disk follows the pointer, held where it was grabbed.
    // False once the drag is over: a move or a restack took the disk back.
    bool DragTo(QPoint point);
    // The drag is over: the disk let go over peg `peg` (nought: outside
    // every peg's column). Over another peg it makes the move of a pair of
    // presses (its peg, then `peg`), counted, spoken and refused as theirs,
    // whatever a single press had picked before. A refused move, a drop on its own peg or
    // outside, goes back to its place, animated and counting nothing.
    void DropOn(int peg);
    // The drag is over by Escape, or by a press that came without its
    // release: the disk goes back to its place.
    void CancelDrag();
    // The drag's one state, which the pointer feeds.
    TDiskDrag &Drag() { return DiskDrag; }
    // Re-Initialize from the menu, heard as a restack.
    void ReInitializeAnnounced();
    // Speaks the whole board.
    void SpeakBoard();
    // The tower was restacked by a new layout or Re-Initialize: a screen
    // reader hears it, and that it ended the manual play if it did.
    void AnnounceRestack();
    // A key came that is no auto-repeat: a refusal is heard again.
    void KeyPressed();
    // The board was laid out for a new width (`old`, the spacings before):
    // the disks at rest stand in their places, a disk in the air, held or
    // going back keeps its place among the pegs. The play goes on.
    void Relaid(const TBoardGeometry &old);

    // Where a line for the status bar goes.
    void SetStatusLine(std::function<void(const QString &)> show) { Voice.SetStatusLine(std::move(show)); }
    // Where the status bar shows the number of a scrambled tower while its
    // game is shown; an empty text hides it.
    void SetScrambleLine(std::function<void(const QString &)> show) { ScrambleLine = std::move(show); }

    // Modal boxes, none once the window is closing.
    void ShowInformation(const QString &text);
    void ShowError(const QString &text);

    // TGameHost
    void ProcessPendingEvents() override;
    TMoveResult MoveADisk(const TMoveOrder &move) override;
    void ReInitialize() override;
    void PlayControlsChanged() override;
    void PlayStarted(const std::string &caption) override;
    void MoveCounted(const TCountedMove &move, const std::string &caption) override;
    void InTurn(bool untilLanded, std::function<void()> then, TMovePair pair = {}) override;
    void ShowVerdict(const std::string &text) override;
    int PlayedSeconds() const override;
    void ShowInformation(const std::string &text) override;
    void ShowError(const std::string &text) override;

private:
    // A command of manual play given outside it, or while the computer
    // finishes: says why nothing happens. True when it may go on.
    bool InManualPlay();
    // While the computer finishes, the player's commands wait: says so.
    // True when it is finishing.
    bool TellIfFinishing();

    void Press(int peg, bool onBoard);
    // The commands that wait their turn while a disk flies: `inTurn` once
    // they have waited for it. A take-back is `back`, a redo not.
    void Replay(bool back, bool inTurn = false);
    void ShowNextMove(bool inTurn);
    void FinishFromHere(bool inTurn);
    // The pick of a first press taken back; heard, and with `shown` also
    // in the status bar.
    void CancelPick(bool shown);
    // A disk moves on the board: a move's or one going back after a drag.
    // No drag begins meanwhile.
    bool DisksMoving() const { return Flights > 0; }
    // A disk on its way across the board: in the air, held, or going back.
    bool OnItsWay(int disk) const;
    // The way a move takes disk `disk` onto peg `peg`, down to the level
    // `level` gives once the disk is above the peg.
    TDiskPath PathOnto(int disk, int peg, std::function<int()> level) const;
    // Carries disk `disk` along `path` as one of the disks moving on the
    // board; `interrupted` as the animation has it. True once it arrived.
    bool Fly(int disk, const TDiskPath &path, const std::function<bool()> &interrupted);
    // What the board shows beside the play buttons: the counter and the
    // fewest moves during a play, and after a won game with its verdict.
    void ShowControls();
    // The disk of `drag` back to its place on its own peg, by the path a
    // move takes, unless the tower was restacked or a move took it meanwhile.
    void PutBack(const TDiskDrag::THold &drag);
    // A move takes the board's disks: a disk held by the pointer goes back
    // to its place at once and is held no longer.
    void TakeBackHeldDisk();
    void UpdateMarks();
    void ShowCount(int count, const std::string &caption);

    TBoard &Board;
    TPuzzle &Puzzle;
    const TBoardGeometry &Geometry;
    TCommandRunner &Runner;
    QWidget &DialogParent;
    TDiskAnimation Animation;
    // The move counter, kept as wide as its caption.
    CaptionFit::TFittedLabel Counter;
    TBoardVoice Voice;
    TPlayMarks Marks;
    TDiskDrag DiskDrag;
    std::function<void(const QString &)> ScrambleLine;
    // The manual game's clock, in its label.
    TGameClock *Clock = nullptr;
    // The disks moving now, moves nested in one another and returns.
    int Flights = 0;
    TTurnQueue Turns;
    // The last won game's verdict, shown with its count until the next
    // play starts; empty when none.
    QString Verdict;
    // A won game stands on the board with its verdict.
    bool WonGameShown() const;
    // The last restack ended a manual play; its announcement says so.
    bool ManualPlayRestacked = false;
};
