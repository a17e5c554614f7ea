// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>

#include "puzzle/gamehost.h"

class TCommandRunner;

// What the player asked for that has to wait its turn: moves and commands
// asked for while a disk is in the air, and whatever comes after something
// that waits already. They run in the order they were asked for once no
// disk is in the air; a restack drops them.
class TTurnQueue {
public:
    TTurnQueue(const TPuzzle &puzzle, const TCommandRunner &runner) : Puzzle(puzzle), Runner(runner) {}

    // Something asked for now has to wait its turn: something waits
    // already, or with `untilLanded` a disk is in the air.
    bool MustWait(bool untilLanded) const;
    // TGameHost::InTurn: `then` at once, or once its turn has come.
    void InTurn(bool untilLanded, std::function<void()> then, TMovePair pair);
    // Runs what waits, in turn, while no disk is in the air. Inside a
    // flight the wait goes on: the command the flight belongs to runs this
    // once it has landed and been counted.
    void RunWaiting();
    // The restack: what waited for a disk of the old tower is void.
    void Clear() { Waiting.clear(); }
    // The position once the pairs that wait have been made, as far as the
    // rules allow them: a pick is taken from there.
    TPuzzle Foreseen() const;

private:
    const TPuzzle &Puzzle;
    const TCommandRunner &Runner;
    struct TWaiting {
        std::function<void()> Then;
        TMovePair Pair;
    };
    std::deque<TWaiting> Waiting;
};
