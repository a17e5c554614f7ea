// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TGameWindow;

// The four settings commands: each asks for a number, falls back and forces
// it into range, then brings the board up to date.
namespace SettingsCommands {
void SetStartPeg(TGameWindow &window);
void SetEndPeg(TGameWindow &window);
void SetNumberOfDisks(TGameWindow &window);
void SetTimeDelay(TGameWindow &window);
} // namespace SettingsCommands
