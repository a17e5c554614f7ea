// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>

#include "puzzle/gamehost.h"

class TCommandRunner;

// What the player asked for that has to wait its turn: moves and commands
// asked for while a disk is in the air, take-backs and redos asked for
// while the board is not at rest, and whatever comes after something that
// waits already. They run in the order they were asked for; a restack
// drops them.
class TTurnQueue {
public:
    // `atRest` tells whether no disk moves on the board at all (none in the
    // air, none going back to its place).
    TTurnQueue(const TPuzzle &puzzle, const TCommandRunner &runner, std::function<bool()> atRest)
        : Puzzle(puzzle), Runner(runner), AtRest(std::move(atRest))
    {
    }

    // Something asked for now has to wait its turn: something waits
    // already, or with `untilLanded` a disk is in the air.
    bool MustWait(bool untilLanded) const;
    // TGameHost::InTurn: `then` at once, or once its turn has come.
    void InTurn(bool untilLanded, std::function<void()> then, TMovePair pair);
    // A take-back (`back`) or redo acts on the history at rest: it has to
    // wait while something waits already or a disk moves on the board.
    bool MustWaitForRest() const;
    // Queues `then`, the take-back or redo, until the board is at rest.
    void AtRestThen(bool back, std::function<void()> then);
    // Runs what waits, in turn, while no disk is in the air (and, for a
    // take-back or redo, the board is at rest). Inside a flight the wait
    // goes on: the command the flight belongs to runs this once it has
    // landed and been counted.
    void RunWaiting();
    // The restack: what waited for a disk of the old tower is void.
    void Clear() { Waiting.clear(); }
    // The position once the pairs, take-backs and redos that wait have
    // been made, as far as the rules allow them: a pick is taken from
    // there.
    TPuzzle Foreseen() const;

private:
    enum class TKind { Command, Pair, TakeBack, Redo };
    struct TWaiting {
        std::function<void()> Then;
        TKind Kind = TKind::Command;
        TMovePair Pair;
    };
    bool MayRun(const TWaiting &next) const;

    const TPuzzle &Puzzle;
    const TCommandRunner &Runner;
    std::function<bool()> AtRest;
    std::deque<TWaiting> Waiting;
};
