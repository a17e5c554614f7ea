// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "dialogs/colorcommands.h"
#include "dialogs/scramblecommands.h"
#include "dialogs/settingscommands.h"

// Connects the main window's menu commands to the dialogs that carry them out, all while the
// object is built. The handlers hold references to the window, or to this object, rather than
// copies, so the TGame has to outlive every command its window can still run.
TGame::TGame(const QString &programDirectory, const QString &language)
    : AboutForm(&Form, programDirectory), Help(Form, &Form, programDirectory, language)
{
    using TCommand = TMainForm::TMenuCommand;
    TGameWindow &window = Form;
    Form.AttachCommand(TCommand::SetStartPeg, [&window] { SettingsCommands::SetStartPeg(window); });
    Form.AttachCommand(TCommand::SetEndPeg, [&window] { SettingsCommands::SetEndPeg(window); });
    Form.AttachCommand(TCommand::SetNumberOfDisks, [&window] { SettingsCommands::SetNumberOfDisks(window); });
    Form.AttachCommand(TCommand::ScrambleNumber, [&window] { ScrambleCommands::AskScrambleNumber(window); });
    Form.AttachCommand(TCommand::SetTimeDelay, [&window] { SettingsCommands::SetTimeDelay(window); });
    const std::pair<TCommand, TBoardPart> colours[] = {{TCommand::SetBackgroundColor, TBoardPart::Background},
                                                       {TCommand::SetDisksColor, TBoardPart::Disks},
                                                       {TCommand::SetSpindleColor, TBoardPart::Spindles}};
    // `part = part` gives each handler its own copy: the table ends with the constructor, and a
    // C++17 lambda cannot capture a structured binding by its bare name.
    for (const auto &[command, part] : colours)
        Form.AttachCommand(command, [this, &window, part = part] {
            ColorCommands::SetColour(window, ColorForm, part);
        });
    Form.AttachCommand(TCommand::HelpIntroduction, [this] { Help.Run(); });
    Form.AttachCommand(TCommand::HelpAbout, [this] { AboutForm.exec(); });
}
