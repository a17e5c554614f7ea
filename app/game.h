// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "dialogs/aboutform.h"
#include "dialogs/selectacolorform.h"
#include "help/helpintroduction.h"
#include "window/mainform.h"

// The whole game: the main window, its dialogs and the commands of its
// menus, wired together. Start-up makes one; tests make their own.
//
// A new menu command goes where its dialog lives (dialogs/ or help/), as a
// function or a small class over TGameWindow; the window gets a menu item
// for it and this wires the two together.
class TGame {
public:
    // `programDirectory` holds the help documents, the reader path file and
    // the program file that carries the version; `language` is the code of
    // the player's language, "" for English.
    explicit TGame(const QString &programDirectory, const QString &language = QString());

    TMainForm Form;
    TSelectAColorForm ColorForm{&Form};
    TAboutForm AboutForm;
    THelpIntroduction Help;
};
