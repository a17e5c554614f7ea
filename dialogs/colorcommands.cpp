// SPDX-License-Identifier: GPL-3.0-or-later
#include "colorcommands.h"

#include "colorgrid.h"
#include "selectacolorform.h"

// Turns the part's present colour into a grid index for the dialog, 0 when the table lacks it.
void ColorCommands::SetColour(TGameWindow &window, TSelectAColorForm &dialog, TBoardPart part)
{
    window.SetColour(part, dialog.Execute(ColorToGridIndex(window.Colour(part))));
}
