// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include "puzzle/gamesettings.h"

class QWidget;

// The board's parts that carry a colour of their own.
enum class TBoardPart { Background, Disks, Spindles };

// What the commands of the menus may do to the game's window. The window
// implements it; the commands of dialogs/ and help/ see no more of it.
class TGameWindow {
public:
    virtual ~TGameWindow() = default;

    // The game's settings, for the commands that change them.
    virtual TGameSettings &GameSettings() = 0;
    // The owner of the commands' dialogs and message boxes.
    virtual QWidget *DialogParent() = 0;
    // The board follows new settings: labels, spindles and a restacked tower.
    virtual void SettingsChanged() = 0;
    virtual QColor Colour(TBoardPart part) const = 0;
    virtual void SetColour(TBoardPart part, const QColor &colour) = 0;
    // A modal error box; none once the window is closing.
    virtual void ShowError(const QString &text) = 0;
    // Manual play from the scrambled tower of `number`
    // (Scramble::MinNumber..MaxNumber); the last one started, nought for none.
    virtual void StartScrambledPlay(int number) = 0;
    virtual int LastScrambleNumber() const = 0;
};
