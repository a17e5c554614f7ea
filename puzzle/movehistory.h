// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

// How a move counts: a new one, one taken back, or one taken back and made again.
enum class TMoveKind { Made, TakenBack, Redone };

// A move of the player's game as it went: disk `Disk` from `From` to `To`,
// made by the computer when it finished the game for the player.
struct THistoryMove {
    int Disk = 0;
    int From = 0;
    int To = 0;
    bool ByComputer = false;
    bool operator==(const THistoryMove &) const = default;
};

// A disk that left its peg, as the history took it.
struct TTakenOff {
    TMoveKind Kind = TMoveKind::Made;
    // Whose move it counts as: a move taken back or made again stays the
    // computer's or the player's.
    bool ByComputer = false;
};

// The moves of one manual game that can be taken back, latest last, and
// those taken back that can be made again. A move is written down as its
// disk leaves its peg, as the puzzle decides a move then: the order is the
// order the disks left in, whichever lands first.
class TMoveHistory {
public:
    // A new game: nothing to take back or make again.
    void Clear();

    // The next disk to leave its peg is asked to take back the last move,
    // or to make again the last one taken back. Once, whatever leaves:
    // Made asks for nothing.
    void Await(TMoveKind kind) { Awaited = kind; }

    // Disk `move.Disk` left `move.From` for `move.To`. The awaited take-back
    // or redo when it is that very move; anything else is a new move, after
    // which nothing taken back can be made again.
    TTakenOff TookOff(const THistoryMove &move);

    // The move a take-back would carry back, and the move a redo would make.
    std::optional<THistoryMove> LastMade() const;
    std::optional<THistoryMove> NextRedo() const;

private:
    std::vector<THistoryMove> Made;
    std::vector<THistoryMove> TakenBack;
    TMoveKind Awaited = TMoveKind::Made;
};
