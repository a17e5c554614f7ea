// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPoint>

class TBoard;
struct TBoardGeometry;
class TBoardPresenter;
class TCommandRunner;

// Play with a mouse or a finger on the board itself, above the bottom of
// its base (the peg buttons, labels and counter below keep to themselves).
// A press in a peg's column, on the peg, its disks or above them, acts as
// that peg's button once it is let go in the same column, as a button acts
// on its release. A press on a peg's top disk that moves further than the
// desktop's drag distance drags the disk instead: let go anywhere in another
// peg's column, down to its button and label, it makes that move; off the
// board, on its own peg, or on Escape, it goes back.
// Touch comes as the mouse events the toolkit makes of a finger's.
//
// Every press and drag is a command of the presenter, run through the
// window's runner like the buttons' commands; the gesture's state is the
// presenter's drag (TDiskDrag), which this feeds.
class TDiskDrag;

class TBoardPointer : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TBoardPointer)

public:
    TBoardPointer(TBoard &board, const TBoardGeometry &geometry, TCommandRunner &runner, TBoardPresenter &presenter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The peg whose column holds `point` in the playing area, or nought.
    int PegAt(QPoint point) const;
    // The peg a dragged disk let go at `point` goes to: the column's, from
    // the top of the board to its bottom (its peg button and label too), or
    // nought off the board.
    int DropPegAt(QPoint point) const;
    void Pressed(QPoint point);
    void Moved(QPoint point);
    void Released(QPoint point);
    // A drag begun: Escape is the drag's, wherever the focus is.
    void WatchKeys();
    // The drag is over, or about to be by the command that ends it: Escape
    // is the window's again.
    void StopWatchingKeys();
    // The drag is over and the disk goes back to its place.
    void CancelDrag();

    TBoard &Board;
    const TBoardGeometry &Geometry;
    TCommandRunner &Runner;
    TBoardPresenter &Presenter;
    TDiskDrag &Drag;
};
