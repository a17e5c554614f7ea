// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "puzzle.h"

#include <algorithm>
#include <cstdint>

namespace Settings {

namespace {

// Turns typed text into settings that stay in range. StrToInt either converts the whole text or
// gives nothing, and each setter then falls back to a default. When both pegs would coincide, the
// one just set stands and the other moves on to the next peg.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int PegOrOne(std::string_view text)
{
    // A peg out of range becomes 1 rather than the nearest valid one.
    const int peg = StrToInt(text).value_or(1);
    return TPuzzle::IsValidPeg(peg) ? peg : 1;
}

int NextPeg(int peg) { return peg + 1 > PegCount ? 1 : peg + 1; }

} // namespace

std::optional<int> StrToInt(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text or a sign alone ends here instead of converting to 0.
    if (text.empty())
        return std::nullopt;

    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked at each digit, so the 64-bit value cannot overflow. One more than INT32_MAX may
        // pass, because -2147483648 is valid; without the minus the last check rejects it.
        if (value > std::int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

void ApplyStartPeg(TGameSettings &settings, std::string_view text)
{
    settings.StartPeg = PegOrOne(text);
    if (settings.EndPeg == settings.StartPeg)
        settings.EndPeg = NextPeg(settings.StartPeg);
}

void ApplyEndPeg(TGameSettings &settings, std::string_view text)
{
    settings.EndPeg = PegOrOne(text);
    if (settings.StartPeg == settings.EndPeg)
        settings.StartPeg = NextPeg(settings.EndPeg);
}

void ApplyNumberOfDisks(TGameSettings &settings, std::string_view text)
{
    // The default 5 is for text that does not convert; a number out of range goes to the nearest
    // limit.
    settings.NumberOfDisks = std::clamp(StrToInt(text).value_or(5), MinNumberOfDisks, MaxNumberOfDisks);
}

void ApplyTimeDelay(TGameSettings &settings, std::string_view text)
{
    settings.TimeDelay = std::clamp(StrToInt(text).value_or(10), 0, MaxTimeDelay);
}

} // namespace Settings
