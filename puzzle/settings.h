// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "puzzle.h"

// The rules of the four settings commands, applied to text the user typed.
namespace Settings {

// An optional sign and decimal digits, blanks allowed around them, within
// 32 bits; anything else does not convert.
std::optional<int> StrToInt(std::string_view text);

// Each takes the dialog's text, falls back and forces the range, and keeps
// the starting and ending pegs apart.
void ApplyStartPeg(TPuzzle &puzzle, std::string_view text);
void ApplyEndPeg(TPuzzle &puzzle, std::string_view text);
void ApplyNumberOfDisks(TPuzzle &puzzle, std::string_view text);
void ApplyTimeDelay(TPuzzle &puzzle, std::string_view text);

constexpr int MaxTimeDelay = 100;

} // namespace Settings
