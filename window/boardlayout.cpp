// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardlayout.h"

#include <QLabel>
#include <QPushButton>

#include "board.h"
#include "boardgeometry.h"
#include "shape.h"

namespace BoardLayout {

namespace {

int Half(int x) { return TBoardGeometry::Half(x); }

void CentreOn(QWidget *widget, int centre) { widget->move(centre - Half(widget->width()), widget->y()); }

} // namespace

void PlaceControls(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle, int outerWidth)
{
    const int gap = geometry.PegGap;
    TShape *first = board.Spindle1;
    first->setGeometry(geometry.PegCentre(1) - Half(first->width()), geometry.LevelHeight + 5, first->width(),
                       (puzzle.Settings.NumberOfDisks + 1) * geometry.LevelHeight);

    const int baseWidth = outerWidth - 2 * first->width();
    board.SpindleBase->setGeometry(Half(outerWidth - baseWidth), first->y() + first->height() - first->width(),
                                   baseWidth, board.SpindleBase->height());
    for (int peg : {2, 3}) {
        TShape *spindle = peg == 2 ? board.Spindle2 : board.Spindle3;
        spindle->setGeometry(geometry.PegCentre(peg) - Half(spindle->width()), first->y(), spindle->width(),
                             first->height());
    }

    const int baseTop = board.SpindleBase->y();
    board.StartLabel->move(board.StartLabel->x(), baseTop + 5 * gap);
    board.EndLabel->move(board.EndLabel->x(), board.StartLabel->y());
    PlaceLabels(board, geometry, puzzle);

    for (int k = 1; k <= PegCount; ++k) {
        QPushButton *button = board.PegButtons()[k - 1];
        button->move(geometry.PegCentre(k) - Half(button->width()), baseTop + 2 * gap);
    }
    board.MovesDisplayLabel->move(13, baseTop + 9 * gap);
}

void PlaceLabels(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle)
{
    CentreOn(board.StartLabel, geometry.PegCentre(puzzle.Settings.StartPeg));
    CentreOn(board.EndLabel, geometry.PegCentre(puzzle.Settings.EndPeg));
}

void PlaceDisks(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle)
{
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        TShape *shape = board.DiskShapes[i];
        if (i > puzzle.Settings.NumberOfDisks) {
            shape->hide();
            continue;
        }
        const TDiskType &disk = puzzle.Disks[i];
        const int width = i * geometry.DiskWidthStep;
        shape->setGeometry(geometry.DiskLeft(disk.Peg, width), geometry.DiskTop(board.SpindleBase->y(), disk.Level),
                           width, shape->height());
        shape->show();
    }
}

} // namespace BoardLayout
