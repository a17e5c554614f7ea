// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

constexpr int MinNumberOfDisks = 3;
constexpr int MaxNumberOfDisks = 9;
constexpr int PegCount = 3;

// The game's settings, the value the settings commands change. Nothing in
// here is saved; every run starts from the defaults written here.
struct TGameSettings {
    int StartPeg = 1;
    int EndPeg = 3;
    int NumberOfDisks = MaxNumberOfDisks;
    int TimeDelay = 10; // milliseconds per 5-pixel animation step
};
