// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "gamesettings.h"

// The rules of the four settings commands, applied to text the user typed.
namespace Settings {

// An optional sign and decimal digits, blanks allowed around them, within
// 32 bits; anything else does not convert.
std::optional<int> StrToInt(std::string_view text);

// Each takes the dialog's text, falls back and forces the range, and keeps
// the starting and ending pegs apart.
void ApplyStartPeg(TGameSettings &settings, std::string_view text);
void ApplyEndPeg(TGameSettings &settings, std::string_view text);
void ApplyNumberOfDisks(TGameSettings &settings, std::string_view text);
void ApplyTimeDelay(TGameSettings &settings, std::string_view text);

constexpr int MaxTimeDelay = 100;

} // namespace Settings
