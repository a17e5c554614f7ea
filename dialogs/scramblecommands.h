// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

class TGameWindow;

// Pegs > Scramble Number...: asks for the number of a scrambled tower, as
// the status bar showed it, and starts manual play from that tower.
namespace ScrambleCommands {

// The number in `text` (spaces around it allowed), when it is a whole
// number in Scramble::MinNumber..MaxNumber.
std::optional<int> ReadNumber(const QString &text);

// Unlike the settings, a number that will not do is not forced into range:
// it names a puzzle, and a different one would be no answer. It is refused
// with an error box that says what will do, and nothing starts.
void AskScrambleNumber(TGameWindow &window);

} // namespace ScrambleCommands
