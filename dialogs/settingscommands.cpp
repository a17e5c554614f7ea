// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingscommands.h"

#include <string_view>

#include <QCoreApplication>

#include "inputbox.h"
#include "puzzle/settings.h"
#include "window/gamewindow.h"

namespace SettingsCommands {

namespace {

using TApply = void (*)(TGameSettings &, std::string_view);

void Ask(TGameWindow &window, const char *caption, const char *prompt, int value, TApply apply)
{
    // The number is written and read the same way in every language.
    const QString text = InputBox(window.DialogParent(), QCoreApplication::translate("SettingsCommands", caption),
                                  QCoreApplication::translate("SettingsCommands", prompt), QString::number(value));
    apply(window.GameSettings(), text.toStdString());
}

} // namespace

void SetStartPeg(TGameWindow &window)
{
    Ask(window, QT_TRANSLATE_NOOP("SettingsCommands", "Enter New Starting Peg Number"),
        //: The English text lacks its closing parenthesis and keeps it so; a translation closes it.
        QT_TRANSLATE_NOOP("SettingsCommands", "Starting Peg Number (1-3"), window.GameSettings().StartPeg,
        Settings::ApplyStartPeg);
    window.SettingsChanged();
}

void SetEndPeg(TGameWindow &window)
{
    Ask(window, QT_TRANSLATE_NOOP("SettingsCommands", "Enter New Ending Peg Number"),
        QT_TRANSLATE_NOOP("SettingsCommands", "Ending Peg Number (1-3)"), window.GameSettings().EndPeg, Settings::ApplyEndPeg);
    window.SettingsChanged();
}

void SetNumberOfDisks(TGameWindow &window)
{
    Ask(window, QT_TRANSLATE_NOOP("SettingsCommands", "Enter The Number Of Disks"),
        QT_TRANSLATE_NOOP("SettingsCommands", "Number of Disks (3-9)"), window.GameSettings().NumberOfDisks,
        Settings::ApplyNumberOfDisks);
    window.SettingsChanged();
}

void SetTimeDelay(TGameWindow &window)
{
    // The delay takes effect with the next step; the board stays as it is.
    Ask(window, QT_TRANSLATE_NOOP("SettingsCommands", "Enter Time Delay"),
        QT_TRANSLATE_NOOP("SettingsCommands", "Number of milliseconds (0-100)"), window.GameSettings().TimeDelay,
        Settings::ApplyTimeDelay);
}

} // namespace SettingsCommands
