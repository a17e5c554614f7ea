// SPDX-License-Identifier: GPL-3.0-or-later
// The board's geometry: everything follows from the window's outer width.
#include "mainform.h"

#include <QLabel>
#include <QPushButton>

#include "shape.h"

namespace {

void CentreOn(QWidget *widget, int centre) { widget->move(centre - TBoardGeometry::Half(widget->width()), widget->y()); }

} // namespace

void TMainForm::CalculateDiskSizesAndPositions()
{
    const int w = OuterWidth();
    Geometry.CalculateAreaWidths(w);
    // Resizes arrive while the window is still being built; the shapes are
    // placed once it shows.
    if (!isVisible())
        return;

    const int gap = Geometry.PegGap;
    Spindle1->setGeometry(Geometry.PegCentre(1) - TBoardGeometry::Half(Spindle1->width()), Geometry.LevelHeight + 5,
                          Spindle1->width(), (Puzzle.NumberOfDisks + 1) * Geometry.LevelHeight);

    const int baseWidth = w - 2 * Spindle1->width();
    SpindleBase->setGeometry(TBoardGeometry::Half(w - baseWidth), Spindle1->y() + Spindle1->height() - Spindle1->width(),
                             baseWidth, SpindleBase->height());

    Spindle2->setGeometry(Geometry.PegCentre(2) - TBoardGeometry::Half(Spindle2->width()), Spindle1->y(), Spindle2->width(),
                          Spindle1->height());
    Spindle3->setGeometry(Geometry.PegCentre(3) - TBoardGeometry::Half(Spindle3->width()), Spindle1->y(), Spindle3->width(),
                          Spindle1->height());

    StartLabel->move(StartLabel->x(), SpindleBase->y() + 5 * gap);
    EndLabel->move(EndLabel->x(), StartLabel->y());
    PlaceLabels();

    const int buttonTop = SpindleBase->y() + 2 * gap;
    QPushButton *pegButtons[] = {Button1, Button2, Button3};
    for (int k = 1; k <= PegCount; ++k) {
        QPushButton *button = pegButtons[k - 1];
        button->move(Geometry.PegCentre(k) - TBoardGeometry::Half(button->width()), buttonTop);
    }

    MovesDisplayLabel->move(13, SpindleBase->y() + 9 * gap);

    ReInitialize();
}

void TMainForm::PlaceLabels()
{
    CentreOn(StartLabel, Geometry.PegCentre(Puzzle.StartPeg));
    CentreOn(EndLabel, Geometry.PegCentre(Puzzle.EndPeg));
}

void TMainForm::ReInitialize()
{
    Puzzle.Restack();
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        TShape *shape = DiskShapes[i];
        if (i > Puzzle.NumberOfDisks) {
            shape->hide();
            continue;
        }
        const TDiskType &disk = Puzzle.Disks[i];
        const int width = i * Geometry.DiskWidthStep;
        shape->setGeometry(Geometry.DiskLeft(disk.Peg, width), Geometry.DiskTop(SpindleBase->y(), disk.Level), width,
                           shape->height());
        shape->show();
    }
    PlayControlsChanged();
}

void TMainForm::ReInitializeDisksMenuItemClick() { ReInitialize(); }
