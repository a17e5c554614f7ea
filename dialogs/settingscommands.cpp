// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingscommands.h"

#include <string_view>

#include "inputbox.h"
#include "puzzle/puzzle.h"
#include "puzzle/settings.h"
#include "window/gamewindow.h"

namespace SettingsCommands {

namespace {

using TApply = void (*)(TPuzzle &, std::string_view);

void Ask(TGameWindow &window, const char *caption, const char *prompt, int value, TApply apply)
{
    const QString text = InputBox(window.DialogParent(), QString::fromLatin1(caption), QString::fromLatin1(prompt),
                                  QString::number(value));
    apply(window.Game(), text.toStdString());
}

} // namespace

void SetStartPeg(TGameWindow &window)
{
    Ask(window, "Enter New Starting Peg Number", "Starting Peg Number (1-3", window.Game().StartPeg,
        Settings::ApplyStartPeg);
    window.SettingsChanged();
}

void SetEndPeg(TGameWindow &window)
{
    Ask(window, "Enter New Ending Peg Number", "Ending Peg Number (1-3)", window.Game().EndPeg, Settings::ApplyEndPeg);
    window.SettingsChanged();
}

void SetNumberOfDisks(TGameWindow &window)
{
    Ask(window, "Enter The Number Of Disks", "Number of Disks (3-9)", window.Game().NumberOfDisks,
        Settings::ApplyNumberOfDisks);
    window.SettingsChanged();
}

void SetTimeDelay(TGameWindow &window)
{
    // The delay takes effect with the next step; the board stays as it is.
    Ask(window, "Enter Time Delay", "Number of milliseconds (0-100)", window.Game().TimeDelay,
        Settings::ApplyTimeDelay);
}

} // namespace SettingsCommands
