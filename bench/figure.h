// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <vector>

// One benchmark figure over several runs: its median, minimum and maximum.
struct TFigure {
    std::vector<double> Runs;
    double Median() const
    {
        std::vector<double> sorted = Runs;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n == 0 ? 0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return Runs.empty() ? 0 : *std::min_element(Runs.begin(), Runs.end()); }
    double Max() const { return Runs.empty() ? 0 : *std::max_element(Runs.begin(), Runs.end()); }
};
