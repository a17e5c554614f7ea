// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/gamewindow.h"

class TSelectAColorForm;

// The three colour commands of the Options menu: the colour dialog opens on
// the part's present colour and its pick is applied to the whole part.
namespace ColorCommands {
void SetColour(TGameWindow &window, TSelectAColorForm &dialog, TBoardPart part);
}
