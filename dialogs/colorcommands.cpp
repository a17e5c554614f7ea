// SPDX-License-Identifier: GPL-3.0-or-later
// The three colour commands of the Options menu.
#include "window/mainform.h"

#include "colorgrid.h"
#include "selectacolorform.h"
#include "window/shape.h"

void TMainForm::SetBackgroundColorMenuItemClick()
{
    if (!SelectAColorForm)
        return;
    SetBackgroundColor(SelectAColorForm->Execute(ColorToGridIndex(BackgroundColor())));
}

void TMainForm::SetDisksColorMenuItemClick()
{
    if (!SelectAColorForm)
        return;
    const QColor colour = SelectAColorForm->Execute(ColorToGridIndex(DiskShapes[1]->FillColor()));
    // Hidden disks too, so they come back in the same colour.
    for (int i = 1; i <= MaxNumberOfDisks; ++i)
        DiskShapes[i]->SetFillColor(colour);
}

void TMainForm::SetSpindleColorMenuItemClick()
{
    if (!SelectAColorForm)
        return;
    const QColor colour = SelectAColorForm->Execute(ColorToGridIndex(Spindle1->FillColor()));
    for (TShape *shape : {Spindle1, Spindle2, Spindle3, SpindleBase})
        shape->SetFillColor(colour);
}
