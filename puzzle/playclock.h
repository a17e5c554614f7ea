// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The time of a game, on a millisecond counter of 32 bits that wraps (it
// is given the counter's reading at each call). It starts with the first
// move, stops for good when the game ends, and stands still while the
// game cannot be seen (the window minimised).
class TPlayClock {
public:
    // A new game: not started, no time.
    void Reset();
    // The first move: runs from `now`. Nothing once it has started or stopped.
    void Start(std::uint32_t now);
    // The game is over: the time stays as it is at `now`.
    void Stop(std::uint32_t now);
    // The game is hidden from the player, or shown again; the time counts
    // only while it is shown.
    void SetHidden(bool hidden, std::uint32_t now);

    bool Started() const { return State != TState::NotStarted; }
    bool Running() const { return State == TState::Running; }
    // Milliseconds counted up to `now`.
    std::uint32_t Elapsed(std::uint32_t now) const;
    // Whole seconds counted up to `now`.
    int Seconds(std::uint32_t now) const { return int(Elapsed(now) / 1000); }

private:
    enum class TState { NotStarted, Running, Stopped };
    bool Counting() const { return State == TState::Running && !Hidden; }

    TState State = TState::NotStarted;
    bool Hidden = false;
    // Counted before `Since`, when it last began to count.
    std::uint32_t Counted = 0;
    std::uint32_t Since = 0;
};
