// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

// Who moved a disk of the player's game: the player, the computer finishing
// it, or a take-back or redo carrying a move of the history.
enum class TMover { Player, Computer, TakeBack, Redo };

// A move of the player's game: disk `Disk` from `From` to `To`, by `By`.
// The history writes a move down as its disk leaves its peg, the move
// being decided then: the order is the order the disks left in, whichever
// lands first. A move that stands is the player's or the computer's; the
// move a take-back or redo hands back says so, and keeps in `Made` whose
// move it carries.
struct THistoryMove {
    int Disk = 0;
    int From = 0;
    int To = 0;
    TMover By = TMover::Player;
    TMover Made = TMover::Player;
    bool operator==(const THistoryMove &) const = default;
    bool ByComputer() const { return Made == TMover::Computer; }
};

// The moves of one manual game that stand, latest last, and those taken
// back that can be made again. Taking back and making again act on it only
// at rest, with no disk in the air: the last move is popped and its reverse
// handed back to be carried, or the last move taken back pushed again.
class TMoveHistory {
public:
    // A new game: nothing stands, nothing taken back.
    void Clear();

    // A new move of the game left its peg, the player's or the computer's
    // (`move.By`): it stands, and nothing taken back can be made again.
    void Record(const THistoryMove &move);
    // The last move that stands is taken back: returns the move that
    // carries it back (From and To swapped, by TakeBack); none when none
    // stands.
    std::optional<THistoryMove> TakeBack();
    // The last move taken back stands again: returns it, by Redo; none
    // when there is none to make again.
    std::optional<THistoryMove> Redo();

    // What the verdict reads: the moves that stand, those of them the
    // computer made, and the moves taken back and not made again.
    int Standing() const { return int(Made.size()); }
    int ByComputer() const;
    int TakenBack() const { return TakenBackNow; }

private:
    std::vector<THistoryMove> Made;
    std::vector<THistoryMove> Undone;
    // Moves taken back, less those made again.
    int TakenBackNow = 0;
};
