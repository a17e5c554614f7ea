// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtTest>

#include "app/game.h"
#include "dialogs/programdirectory.h"
#include "modalhelper.h"
#include "virtualclock.h"
#include "window/mainform.h"

// Shows a main window for a test: `disks` disks, `delay` milliseconds a
// step, its animation on `clock` (one virtual clock for all when none is
// given). With `active` it waits until the window has the keyboard.
inline bool ShowForm(TMainForm &form, int disks = 9, int delay = 0, TAnimationClock *clock = nullptr,
                     bool active = false)
{
    static TVirtualClock shared;
    form.SetAnimationClock(clock ? clock : &shared);
    form.Game().Settings.TimeDelay = delay;
    form.show();
    if (active) {
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            return false;
    } else if (!QTest::qWaitForWindowExposed(&form)) {
        return false;
    }
    form.Game().Settings.NumberOfDisks = disks;
    form.SettingsChanged();
    return true;
}

// The whole game, its menu commands wired as in the program, its boxes
// answered, its animation on a clock of its own.
struct TShownGame {
    TVirtualClock Clock;
    TGame Game{FindProgramDirectory()};
    TMainForm &Form = Game.Form;
    TModalAnswerer Answerer;

    bool Show(int disks = 9, int delay = 0) { return ShowForm(Form, disks, delay, &Clock); }
    bool ShowActive(int disks = 3) { return ShowForm(Form, disks, 0, &Clock, true); }
};
