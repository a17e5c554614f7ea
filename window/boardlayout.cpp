// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardlayout.h"

#include <utility>

#include <QLabel>
#include <QPushButton>

#include "board.h"
#include "boardgeometry.h"
#include "captionfit.h"
#include "puzzle/play.h"
#include "shape.h"

namespace BoardLayout {

namespace {

int Half(int x) { return TBoardGeometry::Half(x); }

void CentreOn(QWidget *widget, int centre) { widget->move(centre - Half(widget->width()), widget->y()); }

// The play buttons at their designed places, grown to their captions. A row
// that would then meet START or END moves down below them, and Stop
// Automatic Play moves right of the counter where the count of the longest
// automatic game, or the fewest moves under it, would reach it. With the
// designed font nothing moves.
void PlacePlayButtons(TBoard &board, int labelBottom, int gap)
{
    board.FitCaptions();
    const QWidget *labels[] = {board.StartLabel, board.EndLabel};
    const std::pair<QPushButton *, QPushButton *> rows[] = {{board.AutomaticPlayButton, board.ManualPlayButton},
                                                             {board.StopAutoPlayButton, board.StopManualPlayButton}};
    for (const auto &[left, right] : rows) {
        bool meets = false;
        for (const QPushButton *button : {left, right})
            for (const QWidget *label : labels)
                meets = meets || button->geometry().intersects(label->geometry());
        if (meets)
            for (QPushButton *button : {left, right})
                button->move(button->x(), labelBottom + Half(gap));
    }

    // The counter and the fewest moves under it, as wide as their captions
    // for the largest tower.
    const QLabel *counter = board.MovesDisplayLabel;
    const QLabel *fewest = board.FewestMovesLabel;
    const QString longest = QString::fromStdString(Play::MovesCaption(Play::FewestMoves(MaxNumberOfDisks)));
    const QString fewestLongest = QString::fromStdString(Play::FewestMovesCaption(MaxNumberOfDisks));
    const QRect counted = QRect(counter->pos(), counter->fontMetrics().size(0, longest))
                              .united(QRect(fewest->pos(), fewest->fontMetrics().size(0, fewestLongest)));
    QPushButton *stop = board.StopAutoPlayButton;
    if (stop->geometry().intersects(counted))
        stop->move(counted.right() + 1 + gap, stop->y());
}

} // namespace

void PlaceControls(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle, int outerWidth)
{
    const int gap = geometry.PegGap;
    const int spindleWidth = board.Spindle1->Rect().width();
    const QRect first(geometry.PegCentre(1) - Half(spindleWidth), geometry.LevelHeight + 5, spindleWidth,
                      (puzzle.Settings.NumberOfDisks + 1) * geometry.LevelHeight);
    board.Spindle1->SetRect(first);

    const int baseWidth = outerWidth - 2 * spindleWidth;
    board.SpindleBase->SetRect(QRect(Half(outerWidth - baseWidth), first.y() + first.height() - spindleWidth,
                                     baseWidth, board.SpindleBase->Rect().height()));
    for (int peg : {2, 3}) {
        TShape *spindle = peg == 2 ? board.Spindle2 : board.Spindle3;
        spindle->SetRect(first.translated(geometry.PegCentre(peg) - geometry.PegCentre(1), 0));
    }

    // Below the base, each row at its designed distance from the base, or
    // below the row above where a large font makes that one taller.
    const int baseTop = board.BaseTop();
    int pegBottom = 0;
    for (int k = 1; k <= PegCount; ++k) {
        QPushButton *button = board.PegButtons()[k - 1];
        button->resize(button->size().expandedTo(CaptionFit::Needed(button)));
        button->move(geometry.PegCentre(k) - Half(button->width()), baseTop + 2 * gap);
        pegBottom = qMax(pegBottom, button->y() + button->height());
    }
    const int labelTop = qMax(baseTop + 5 * gap, pegBottom + Half(gap));
    board.StartLabel->move(board.StartLabel->x(), labelTop);
    board.EndLabel->move(board.EndLabel->x(), labelTop);
    PlaceLabels(board, geometry, puzzle);
    const int labelBottom = labelTop + qMax(board.StartLabel->height(), board.EndLabel->height());
    QLabel *counter = board.MovesDisplayLabel;
    counter->move(13, qMax(baseTop + 9 * gap, labelBottom + Half(gap)));
    // The fewest moves right under the counter, left of the play buttons.
    board.FewestMovesLabel->move(counter->x(), counter->y() + counter->fontMetrics().height() + 1);
    const QLabel *fewest = board.FewestMovesLabel;
    board.VerdictLabel->move(counter->x(), fewest->y() + fewest->fontMetrics().height() + 1);
    PlacePlayButtons(board, labelBottom, gap);
}

void PlaceLabels(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle)
{
    CentreOn(board.StartLabel, geometry.PegCentre(puzzle.Settings.StartPeg));
    CentreOn(board.EndLabel, geometry.PegCentre(puzzle.Settings.EndPeg));
}

void PlaceDisks(TBoard &board, const TBoardGeometry &geometry, const TPuzzle &puzzle)
{
    for (int i = 1; i <= MaxNumberOfDisks; ++i) {
        TShape *shape = board.DiskShapes[i];
        if (i > puzzle.Settings.NumberOfDisks) {
            shape->SetShown(false);
            continue;
        }
        const TDiskType &disk = puzzle.Disks()[i];
        const int width = i * geometry.DiskWidthStep;
        shape->SetRect(QRect(geometry.RestingPlace(disk.Peg, disk.Level, width, board.BaseTop()),
                             QSize(width, shape->Rect().height())));
        shape->SetShown(true);
    }
}

} // namespace BoardLayout
