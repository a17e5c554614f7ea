// SPDX-License-Identifier: GPL-3.0-or-later
#include "scramble.h"

namespace Scramble {

namespace {

// SplitMix64: small, fully specified, and the same everywhere.
class TDraw {
public:
    explicit TDraw(std::uint64_t seed) : State(seed) {}
    // 0, 1 or 2, evenly.
    int Peg()
    {
        // 2^64 is not a multiple of 3: the few highest values are drawn again.
        constexpr std::uint64_t Limit = ~std::uint64_t(0) - ~std::uint64_t(0) % 3;
        std::uint64_t value;
        do
            value = Next();
        while (value >= Limit);
        return int(value % 3);
    }

private:
    std::uint64_t Next()
    {
        std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t State;
};

} // namespace

std::array<int, MaxNumberOfDisks + 1> Pegs(int number, int disks, int endPeg)
{
    TDraw draw(std::uint64_t(std::uint32_t(number)) * 1000003u + std::uint64_t(disks));
    std::array<int, MaxNumberOfDisks + 1> pegs{};
    for (;;) {
        bool oneTower = true;
        for (int d = 1; d <= disks; ++d) {
            pegs[d] = (endPeg - 1 + draw.Peg()) % 3 + 1;
            oneTower = oneTower && pegs[d] == pegs[1];
        }
        if (!oneTower)
            return pegs;
    }
}

} // namespace Scramble
