// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardpointer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "board.h"
#include "boardgeometry.h"
#include "boardpresenter.h"
#include "commandrunner.h"

TBoardPointer::TBoardPointer(TBoard &board, const TBoardGeometry &geometry, TCommandRunner &runner,
                             TBoardPresenter &presenter)
    : QObject(&board), Board(board), Geometry(geometry), Runner(runner), Presenter(presenter)
{
    //: Tooltip and status bar text of the board (the pegs, their base and the disks).
    const QString hint = tr("Click a peg to press its button; drag a peg's top disk onto another peg to move it");
    board.setToolTip(hint);
    board.setStatusTip(hint);
    // The board paints its disks and pegs: its own mouse events are theirs.
    board.installEventFilter(this);
}

int TBoardPointer::PegAt(QPoint point) const
{
    const bool inArea = point.x() >= 0 && point.x() < Board.width() && point.y() >= 0
                        && point.y() < Board.BaseBottom();
    return inArea ? Geometry.PegAt(point.x()) : 0;
}

int TBoardPointer::DropPegAt(QPoint point) const
{
    return Board.rect().contains(point) ? Geometry.PegAt(point.x()) : 0;
}

bool TBoardPointer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (watched != &Board)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint point = mouse->position().toPoint();
        if (event->type() == QEvent::MouseMove) {
            if (Gesture == TGesture::None || !(mouse->buttons() & Qt::LeftButton))
                return false;
            Moved(point);
        } else if (mouse->button() != Qt::LeftButton) {
            return false;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (Gesture == TGesture::None)
                return false;
            Released(point);
        } else {
            if (PegAt(point) == 0)
                return false;
            Pressed(point);
        }
        event->accept();
        return true;
    }
    case QEvent::WindowBlocked:
        // A box or dialog comes up over the window and takes the mouse: the
        // release would not come to the board, so the disk goes back now,
        // once the box is up.
        if (Gesture == TGesture::Dragging && watched == Board.window()) {
            EndDrag();
            QMetaObject::invokeMethod(
                this, [this] { Runner.Run([this] { Presenter.CancelDrag(); }); }, Qt::QueuedConnection);
        }
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Escape drops what the pointer holds, and stops no play meanwhile.
        if (Gesture != TGesture::Dragging || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            CancelDrag();
        return true;
    default:
        return false;
    }
}

void TBoardPointer::Pressed(QPoint point)
{
    // A drag whose release never came (a box took the mouse) ends here.
    if (Gesture == TGesture::Dragging)
        CancelDrag();
    Gesture = TGesture::Pressed;
    PressedAt = point;
    PressedPeg = PegAt(point);
    MayDrag = true;
}

void TBoardPointer::Moved(QPoint point)
{
    if (Gesture == TGesture::Pressed) {
        if (!MayDrag || (point - PressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        // Asked once: a disk that comes to lie under the press later was
        // not the one pressed.
        MayDrag = false;
        bool dragging = false;
        Runner.Run([&] { dragging = Presenter.BeginDrag(PressedPeg, PressedAt); });
        if (!dragging)
            return;
        Gesture = TGesture::Dragging;
        qApp->installEventFilter(this);
    }
    bool held = false;
    Runner.Run([&] { held = Presenter.DragTo(point); });
    if (!held)
        EndDrag();
}

void TBoardPointer::Released(QPoint point)
{
    const int peg = PegAt(point);
    // The gesture is over before its command runs: a move processes events,
    // and the next press may come in the middle of it.
    if (Gesture == TGesture::Dragging) {
        EndDrag();
        const int onto = DropPegAt(point);
        Runner.Run([this, onto] { Presenter.DropOn(onto); });
        return;
    }
    Gesture = TGesture::None;
    const int pressed = PressedPeg;
    if (peg == pressed)
        Runner.Run([this, pressed] { Presenter.PressPegOnBoard(pressed); });
}

void TBoardPointer::EndDrag()
{
    if (Gesture == TGesture::Dragging)
        qApp->removeEventFilter(this);
    Gesture = TGesture::None;
}

void TBoardPointer::CancelDrag()
{
    EndDrag();
    Runner.Run([this] { Presenter.CancelDrag(); });
}
