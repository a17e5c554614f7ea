// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bitset>
#include <initializer_list>

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "window/gamewindow.h"
#include "puzzle/puzzle.h"

class QLabel;
class QPainter;
class QPushButton;
class TFramePacer;
class TShape;
struct TPlayControls;

// What the board marks beside the disks: the disk a player picked, and the
// next best move a player asked for (its disk and the peg it goes to).
// Nought marks nothing.
struct TBoardMarks {
    int PickedDisk = 0;
    int HintDisk = 0;
    int HintPeg = 0;
    bool operator==(const TBoardMarks &) const = default;
};

// The main window's client area: three spindles on a base, the START and
// END labels, nine disks, the move counter and the play buttons, made in
// the order a screen reader finds them. The spindles, the base and the
// disks are painted by the board itself (TShape), in that order, smaller
// disks first, and the disk moved last above all else until it rests on
// another, which then covers the row the two share, as it always did; the
// labels and buttons are widgets on it.
// Where they stand is BoardLayout's business; this shows and hides,
// colours, marks and describes them.
//
// Its object name is "Board", and every part and control has the object
// name of its own member, which is how tests and screen readers find them.
class TBoard : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TBoard)

public:
    explicit TBoard(QWidget *parent);

    TShape *Spindle1 = nullptr;
    TShape *Spindle2 = nullptr;
    TShape *Spindle3 = nullptr;
    TShape *SpindleBase = nullptr;
    QLabel *StartLabel = nullptr;
    QLabel *EndLabel = nullptr;
    std::array<TShape *, MaxNumberOfDisks + 1> DiskShapes{}; // Disk1..Disk9 at 1..9
    QLabel *MovesDisplayLabel = nullptr;
    // The count the counter's name says: the record's, but a won game's
    // beside its verdict, as moves made after it leave the caption alone.
    int CountShown = 0;
    // The fewest moves for the tower, shown with the counter.
    QLabel *FewestMovesLabel = nullptr;
    // The time of a manual game, under the fewest moves.
    QLabel *TimeLabel = nullptr;
    // How a won game compares with the fewest moves, under them.
    QLabel *VerdictLabel = nullptr;
    QPushButton *AutomaticPlayButton = nullptr;
    QPushButton *StopAutoPlayButton = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *ManualPlayButton = nullptr;
    QPushButton *StopManualPlayButton = nullptr;

    // The peg buttons, in the order of the pegs.
    std::array<QPushButton *, PegCount> PegButtons() const { return {Button1, Button2, Button3}; }

    // The spindles' tops and the base's top, where the disks' places follow from.
    int SpindleTop() const;
    int BaseTop() const;
    // The first row below the base: the playing area ends there.
    int BaseBottom() const;
    // The rectangle a disk covers now, in the board's coordinates.
    QRect DiskRect(int disk) const;
    // Puts a disk's top left corner at `topLeft`: a step of its flight, a
    // drag, its return. Only what it uncovers and covers is repainted, and
    // from now on it lies above the spindles and every other disk. On a
    // display that paces its frames (TFramePacer) the disk is shown where it
    // stands at the next frame, from where it was last shown, unless the
    // pacer lets this step be the frame. Elsewhere, and then, a step along
    // one axis clear of other disks and the controls is on the screen when
    // this returns, and any other change waits for the event loop.
    void MoveDisk(int disk, QPoint topLeft);

    // The picked disk is outlined thickly in the palette's highlight
    // colour; the hinted disk likewise in the hint colour, its target
    // spindle filled with it. Without marks the board looks as it always did.
    TBoardMarks Marks() const { return CurrentMarks; }
    void ShowMarks(const TBoardMarks &marks);
    // The hint's colour: none of the sixteen colours a player may give the
    // board, so a hint never vanishes into it.
    static QColor HintColour() { return {255, 128, 0}; }
    // The width of a mark's outline, in logical pixels.
    static constexpr int MarkWidth = 3;

    QColor Colour(TBoardPart part) const;
    void SetColour(TBoardPart part, const QColor &colour);

    // Shows and hides the play buttons, the counter, the clock and the verdict. A button that hides
    // while it has the focus hands it to the button that takes its place,
    // never down the chain to a peg button. Where none takes its place (the
    // report after automatic play), the start button of the same kind of
    // play takes the focus back once it shows again, unless the player has
    // moved it meanwhile.
    void ShowControls(const TPlayControls &controls);

    // What a screen reader finds of the board, the disks and the counter,
    // brought up to date. The buttons' descriptions are their hints, and stay so.
    // Without `disks`, the disks' own descriptions stay as they were: the
    // computer's fast game brings them up to date at its end, not with
    // every progress report, which would send a screen reader an event for
    // each disk that moved since the last.
    void Describe(const TPuzzle &puzzle, bool disks = true);

    // The play buttons at their designed places. One whose caption does not
    // fit grows around its centre; two in one row that would then meet are
    // spread around their common centre, the designed gap between them.
    void FitCaptions();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Paints the spindles, the base and the disks that meet `dirty`, in
    // their order; the background under them is painted already.
    void PaintParts(QPainter &painter, const QRect &dirty);
    // The painted parts brought up to date with the colours and marks.
    void ShowLooks();

    // Whether the disk, standing at any of `areas`, lies on another, their
    // one shared row the other's.
    bool RestsOnADisk(int disk, std::initializer_list<QRect> areas) const;
    // Whether the pixels where the disk stands are its own alone and may be
    // carried to `to` as they are.
    bool CarriesItsPixels(int disk, const QRect &to) const;
    // A move held for the display's next frame: the disk's place when last
    // shown is marked for repaint, its place then is marked at the frame.
    void HoldMove(int disk, const QRect &to);
    // Marks where the disks held for the frame stand now.
    void MarkHeldMoves();

    // The labels and buttons, which lie over the board's painting.
    std::array<QWidget *, 13> Controls{};
    QColor BackgroundColour;
    // The device pixel ratio of the last paint; nought before the first.
    qreal PaintedRatio = 0;
    // The disk moved last, drawn above the others; nought for none.
    int Raised = 0;
    // The disks moved since the last frame, while frames are paced.
    std::bitset<MaxNumberOfDisks + 1> Held;
    TFramePacer *Pacer = nullptr;
    QColor DiskColour = Qt::white;
    QColor SpindleColour = Qt::black;
    // Where the focus went when its button hid with no heir, and the button
    // that takes it back.
    QPointer<QWidget> StrayFocus;
    QPushButton *FocusHeir = nullptr;
    TBoardMarks CurrentMarks;
};
