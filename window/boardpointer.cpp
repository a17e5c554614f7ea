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
    : QObject(&board), Board(board), Geometry(geometry), Runner(runner), Presenter(presenter),
      Drag(presenter.Drag())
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
            if (Drag.Phase() == TDiskDrag::TPhase::None || !(mouse->buttons() & Qt::LeftButton))
                return false;
            Moved(point);
        } else if (mouse->button() != Qt::LeftButton) {
            return false;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (Drag.Phase() == TDiskDrag::TPhase::None)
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
        if (Drag.Phase() == TDiskDrag::TPhase::Dragging && watched == Board.window()) {
            StopWatchingKeys();
            QMetaObject::invokeMethod(
                this, [this] { Runner.Run([this] { Presenter.CancelDrag(); }); }, Qt::QueuedConnection);
        }
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Escape drops what the pointer holds, and stops no play meanwhile.
        if (Drag.Phase() != TDiskDrag::TPhase::Dragging || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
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
    if (Drag.Phase() == TDiskDrag::TPhase::Dragging)
        CancelDrag();
    Drag.Press(point, PegAt(point));
}

void TBoardPointer::Moved(QPoint point)
{
    if (Drag.Phase() == TDiskDrag::TPhase::Pressed) {
        if (!Drag.AskToDrag(point, QApplication::startDragDistance()))
            return;
        bool dragging = false;
        Runner.Run([&] { dragging = Presenter.BeginDrag(Drag.PressedPeg(), Drag.PressedAt()); });
        if (!dragging)
            return;
        WatchKeys();
    }
    bool held = false;
    Runner.Run([&] { held = Presenter.DragTo(point); });
    if (!held) {
        StopWatchingKeys();
        Drag.End();
    }
}

void TBoardPointer::Released(QPoint point)
{
    // The gesture is over before its command runs: a move processes events,
    // and the next press may come in the middle of it.
    if (Drag.Phase() == TDiskDrag::TPhase::Dragging) {
        StopWatchingKeys();
        const int onto = DropPegAt(point);
        Runner.Run([this, onto] { Presenter.DropOn(onto); });
        return;
    }
    const int pressed = Drag.PressedPeg();
    Drag.End();
    if (PegAt(point) == pressed)
        Runner.Run([this, pressed] { Presenter.PressPegOnBoard(pressed); });
}

void TBoardPointer::WatchKeys() { qApp->installEventFilter(this); }

void TBoardPointer::StopWatchingKeys() { qApp->removeEventFilter(this); }

void TBoardPointer::CancelDrag()
{
    StopWatchingKeys();
    Runner.Run([this] { Presenter.CancelDrag(); });
}
