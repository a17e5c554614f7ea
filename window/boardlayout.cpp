// SPDX-License-Identifier: GPL-3.0-or-later
// The board's geometry: everything follows from the window's outer width.
#include "mainform.h"

#include <QLabel>
#include <QPushButton>

#include "shape.h"

namespace {

void CentreOn(QWidget *widget, int centre) { widget->move(centre - TPuzzle::Half(widget->width()), widget->y()); }

} // namespace

void TMainForm::CalculateDiskSizesAndPositions()
{
    const int w = OuterWidth();
    Puzzle.CalculateAreaWidths(w);
    // Resizes arrive while the window is still being built; the shapes are
    // placed once it shows.
    if (!isVisible())
        return;

    const int gap = Puzzle.PegGap;
    Spindle1->setGeometry(Puzzle.PegCentre(1) - TPuzzle::Half(Spindle1->width()), Puzzle.LevelHeight + 5,
                          Spindle1->width(), (Puzzle.NumberOfDisks + 1) * Puzzle.LevelHeight);

    const int baseWidth = w - 2 * Spindle1->width();
    SpindleBase->setGeometry(TPuzzle::Half(w - baseWidth), Spindle1->y() + Spindle1->height() - Spindle1->width(),
                             baseWidth, SpindleBase->height());

    Spindle2->setGeometry(Puzzle.PegCentre(2) - TPuzzle::Half(Spindle2->width()), Spindle1->y(), Spindle2->width(),
                          Spindle1->height());
    Spindle3->setGeometry(Puzzle.PegCentre(3) - TPuzzle::Half(Spindle3->width()), Spindle1->y(), Spindle3->width(),
                          Spindle1->height());

    StartLabel->move(StartLabel->x(), SpindleBase->y() + 5 * gap);
    EndLabel->move(EndLabel->x(), StartLabel->y());
    PlaceLabels();

    const int buttonTop = SpindleBase->y() + 2 * gap;
    QPushButton *pegButtons[] = {Button1, Button2, Button3};
    for (int k = 1; k <= PegCount; ++k) {
        QPushButton *button = pegButtons[k - 1];
        button->move(Puzzle.PegCentre(k) - TPuzzle::Half(button->width()), buttonTop);
    }

    MovesDisplayLabel->move(13, SpindleBase->y() + 9 * gap);

    ReInitialize();
}

void TMainForm::PlaceLabels()
{
    CentreOn(StartLabel, Puzzle.PegCentre(Puzzle.StartPeg));
    CentreOn(EndLabel, Puzzle.PegCentre(Puzzle.EndPeg));
}

void TMainForm::ReInitialize()
{
    Puzzle.StackDisks();
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        TShape *shape = DiskShapes[i];
        if (i > Puzzle.NumberOfDisks) {
            shape->hide();
            continue;
        }
        const TDiskType &disk = Puzzle.Disks[i];
        const int width = i * Puzzle.DiskWidthStep;
        shape->setGeometry(Puzzle.DiskLeft(disk.Peg, width), Puzzle.DiskTop(SpindleBase->y(), disk.Level), width,
                           shape->height());
        shape->show();
    }
    Puzzle.AwaitingSource = true;
    Puzzle.SetPlayState(TPlayState::Idle);
    PlayControlsChanged();
}

void TMainForm::ReInitializeDisksMenuItemClick() { ReInitialize(); }
