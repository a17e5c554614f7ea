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
// window's runner like the buttons' commands.
class TBoardPointer : public QObject {
    Q_DECLARE_TR_FUNCTIONS(TBoardPointer)

public:
    TBoardPointer(TBoard &board, const TBoardGeometry &geometry, TCommandRunner &runner, TBoardPresenter &presenter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class TGesture { None, Pressed, Dragging };

    // The peg whose column holds `point` in the playing area, or nought.
    int PegAt(QPoint point) const;
    // The peg a dragged disk let go at `point` goes to: the column's, from
    // the top of the board to its bottom (its peg button and label too), or
    // nought off the board.
    int DropPegAt(QPoint point) const;
    void Pressed(QPoint point);
    void Moved(QPoint point);
    void Released(QPoint point);
    // The drag is over: Escape is the window's again.
    void EndDrag();
    // The same, and the disk goes back to its place.
    void CancelDrag();

    TBoard &Board;
    const TBoardGeometry &Geometry;
    TCommandRunner &Runner;
    TBoardPresenter &Presenter;
    TGesture Gesture = TGesture::None;
    QPoint PressedAt;
    int PressedPeg = 0;
    // The press has not yet moved far enough to be asked for a drag.
    bool MayDrag = false;
};
