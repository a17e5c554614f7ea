// SPDX-License-Identifier: GPL-3.0-or-later
#include "scramblecommands.h"

#include <QCoreApplication>

#include "inputbox.h"
#include "puzzle/scramble.h"
#include "window/gamewindow.h"

namespace ScrambleCommands {

std::optional<int> ReadNumber(const QString &text)
{
    bool ok = false;
    // Digits only: no sign, no other base.
    const QString digits = text.trimmed();
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int number = digits.toInt(&ok);
    if (!ok || number < Scramble::MinNumber || number > Scramble::MaxNumber)
        return std::nullopt;
    return number;
}

void AskScrambleNumber(TGameWindow &window)
{
    const int last = window.LastScrambleNumber();
    bool accepted = false;
    const QString text = InputBox(
        window.DialogParent(),
        //: Title of the box that asks for the number of a scrambled tower.
        QCoreApplication::translate("ScrambleCommands", "Scramble Number"),
        //: The prompt of that box; the number is the one the status bar shows during such a game.
        QCoreApplication::translate("ScrambleCommands", "Number of the scrambled tower (%1-%2)")
            .arg(Scramble::MinNumber)
            .arg(Scramble::MaxNumber),
        last != 0 ? QString::number(last) : QString(), &accepted);
    if (!accepted)
        return;
    const std::optional<int> number = ReadNumber(text);
    if (!number) {
        //: Shown in an error box when the number typed for a scrambled tower will not do.
        window.ShowError(QCoreApplication::translate("ScrambleCommands",
                                                     "A scramble number is a whole number from %1 to %2.")
                             .arg(Scramble::MinNumber)
                             .arg(Scramble::MaxNumber));
        return;
    }
    window.StartScrambledPlay(*number);
}

} // namespace ScrambleCommands
