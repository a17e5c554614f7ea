// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QPoint>

class TPuzzle;

// A disk taken in hand by the pointer, from the press to the drop: the one
// state of a drag, for the pointer that feeds it and the presenter that
// moves the disk. A press may become a drag once it has moved far enough;
// the top disk of its peg is then held until the gesture ends (let go or
// cancelled), or until a move or a restack takes it back, after which the
// gesture goes on, holding nothing, until the pointer next moves or lets
// go. A disk let go that made no move goes back to its place.
class TDiskDrag {
public:
    enum class TPhase { None, Pressed, Dragging };
    // The disk held: its peg, where it was grabbed (from its top left
    // corner), and the stacking it was taken from.
    struct THold {
        int Disk = 0;
        int From = 0;
        QPoint Grab;
        int Stacking = 0;
        // No restack and no move has taken the disk from where the drag
        // took it: it is still the player's to put.
        bool StillThere(const TPuzzle &puzzle) const;
    };

    TPhase Phase() const { return Gesture; }

    // A press at `point` in peg `peg`'s column: a drag may follow.
    void Press(QPoint point, int peg);
    // The pressed pointer moved to `point`: true the one time it has gone
    // `distance` or further, when the drag is asked for. A disk that comes
    // to lie under the press later was not the one pressed.
    bool AskToDrag(QPoint point, int distance);
    QPoint PressedAt() const { return At; }
    int PressedPeg() const { return Peg; }

    // The disk is in hand: the gesture is a drag.
    void Hold(const THold &hold);
    const std::optional<THold> &Held() const { return Holding; }
    // A move or a restack took the disk back: nothing is held, the gesture
    // goes on. Returns what was held.
    std::optional<THold> TakeBack();
    // The gesture is over; returns what was held, to put or put back.
    std::optional<THold> End();
    // The board was laid out anew: the hand keeps its hold at the same
    // share of the disk's width.
    void Rescale(int oldWidthStep, int newWidthStep);

    // The disk let go on its way back to its place, nought when none.
    int Returning = 0;
    // A disk on its way in the drag's hands: held, or going back.
    bool Carries(int disk) const { return disk == Returning || (Holding && Holding->Disk == disk); }

private:
    TPhase Gesture = TPhase::None;
    QPoint At;
    int Peg = 0;
    // The press has not yet moved far enough to be asked for a drag.
    bool MayDrag = false;
    std::optional<THold> Holding;
};
