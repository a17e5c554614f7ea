// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardpresenter.h"

#include <QLabel>
#include <QMessageBox>

#include "announcer.h"
#include "board.h"
#include "boardgeometry.h"
#include "boardlayout.h"
#include "commandrunner.h"
#include "playcontrols.h"
#include "puzzle/boarddescription.h"
#include "puzzle/play.h"

namespace {

QString FromStd(const std::string &text) { return QString::fromStdString(text); }

} // namespace

TBoardPresenter::TBoardPresenter(TBoard &board, TPuzzle &puzzle, const TBoardGeometry &geometry,
                                 TCommandRunner &runner, TAnnouncer &announcer, QWidget &dialogParent,
                                 std::function<void()> onStep)
    : Board(board), Puzzle(puzzle), Geometry(geometry), Runner(runner), Announcer(announcer),
      DialogParent(dialogParent), Animation(runner, std::move(onStep)), Counter(board.MovesDisplayLabel)
{
}

void TBoardPresenter::StartAutomaticPlay() { Play::StartAutomaticPlay(Puzzle, *this); }

void TBoardPresenter::StartManualPlay() { Play::StartManualPlay(Puzzle, *this); }

void TBoardPresenter::StopPlay()
{
    // Stopping a finish hands the game back; FinishFromHere says so.
    const bool manual = Puzzle.State() == TPlayState::ManualPlay && !Puzzle.Finishing();
    // A pick stays pending after a stop, as the rules have it, but it is no
    // longer shown: the mark is the play's.
    PickedOnBoard = false;
    Play::Stop(Puzzle, *this);
    // A stopped automatic play reports itself in a box; manual play ends
    // with nothing on the screen to read.
    if (manual)
        Say(tr("Manual play stopped."));
}

void TBoardPresenter::PressPeg(int peg) { Press(peg, false); }

void TBoardPresenter::PressPegOnBoard(int peg) { Press(peg, true); }

void TBoardPresenter::Press(int peg, bool onBoard)
{
    if (TPuzzle::IsValidPeg(peg) && TellIfFinishing())
        return;
    const bool picking = Puzzle.AwaitingSource();
    // A second press puts the disk, whichever way it came: the mark goes as
    // the disk leaves, not once the peg's next disk is its top.
    PickedOnBoard = picking && onBoard;
    if (!picking)
        UpdateMarks();
    Play::PressPegButton(Puzzle, *this, peg);
    UpdateMarks();
    // A first press changes nothing on the screen; say what it picked.
    if (picking && !Puzzle.AwaitingSource())
        Say(FromStd(DescribePick(Puzzle, peg)));
}

bool TBoardPresenter::TellIfFinishing()
{
    if (!Puzzle.Finishing())
        return false;
    //: Said and shown in the status bar when a peg or a command of the player's game is
    //: pressed while the computer finishes the game for the player.
    Tell(tr("The computer is finishing the game. Escape stops it."));
    return true;
}

bool TBoardPresenter::InManualPlay()
{
    if (TellIfFinishing())
        return false;
    if (Puzzle.State() == TPlayState::ManualPlay)
        return true;
    //: Said and shown in the status bar when the next best move or Finish From Here is asked
    //: for outside the player's own game (Start Manual Play).
    Tell(tr("Only in manual play: start it first."));
    return false;
}

void TBoardPresenter::ShowNextMove()
{
    if (!InManualPlay())
        return;
    const std::vector<TSolutionMove> rest = Play::RestOfTheGame(Puzzle);
    if (rest.empty())
        return;
    const TSolutionMove &next = rest.front();
    HintDisk = next.Disk;
    HintPeg = next.To;
    UpdateMarks();
    Say(FromStd(DescribeNextMove(next.Disk, next.From, next.To)));
}

void TBoardPresenter::FinishFromHere()
{
    if (!InManualPlay())
        return;
    // Its first move is heard at once: the finish has begun.
    Pace.Restart();
    // Stopped: the disks stand where the computer left them, the player's turn.
    if (Play::FinishFromHere(Puzzle, *this))
        //: The player stopped the computer finishing the game: the player moves on from here.
        Say(tr("Finish stopped: your move."));
}

bool TBoardPresenter::BeginDrag(int peg, QPoint point)
{
    if (Dragged || Flights > 0 || Puzzle.State() == TPlayState::AutomaticPlay || Puzzle.Finishing()
        || !TPuzzle::IsValidPeg(peg))
        return false;
    const int disk = Puzzle.GetTopDiskOnSpindle(peg);
    if (disk == 0 || !Board.DiskRect(disk).contains(point))
        return false;
    Dragged = TDrag{disk, peg, point - Board.DiskRect(disk).topLeft(), Puzzle.Stacking()};
    return true;
}

bool TBoardPresenter::DragTo(QPoint point)
{
    if (!Dragged)
        return false;
    // Kept on the board, where the player can see it.
    const QSize size = Board.DiskRect(Dragged->Disk).size();
    const QPoint topLeft = point - Dragged->Grab;
    Board.MoveDisk(Dragged->Disk, {qBound(0, topLeft.x(), Board.width() - size.width()),
                                   qBound(0, topLeft.y(), Board.height() - size.height())});
    return true;
}

void TBoardPresenter::DropOn(int peg)
{
    if (!Dragged)
        return;
    const TDrag drag = *Dragged;
    Dragged.reset();
    if (TPuzzle::IsValidPeg(peg) && peg != drag.From) {
        PickedOnBoard = false;
        Play::MovePair(Puzzle, *this, drag.From, peg);
        UpdateMarks();
    }
    PutBack(drag);
}

void TBoardPresenter::CancelDrag()
{
    if (!Dragged)
        return;
    const TDrag drag = *Dragged;
    Dragged.reset();
    PutBack(drag);
}

bool TBoardPresenter::StillHeld(const TDrag &drag) const
{
    return Puzzle.Stacking() == drag.Stacking && Puzzle.Disks()[drag.Disk].Peg == drag.From;
}

TDiskPath TBoardPresenter::PathOnto(int disk, int peg, std::function<int()> level) const
{
    return {Board.SpindleTop() - Geometry.LevelHeight, Geometry.DiskLeft(peg, Board.DiskRect(disk).width()),
            [this, level = std::move(level)] { return Geometry.DiskTop(Board.BaseTop(), level()); }};
}

void TBoardPresenter::PutBack(const TDrag &drag)
{
    if (Runner.IsClosing() || !StillHeld(drag))
        return;
    const TDiskPath path = PathOnto(drag.Disk, drag.From, [&] { return Puzzle.Disks()[drag.Disk].Level; });
    ++Flights;
    Animation.Carry(Board, drag.Disk, path, Puzzle.Settings.TimeDelay, [&] { return !StillHeld(drag); });
    --Flights;
}

void TBoardPresenter::EndDragAtOnce()
{
    if (!Dragged)
        return;
    const int disk = Dragged->Disk;
    const TDiskType &record = Puzzle.Disks()[disk];
    if (StillHeld(*Dragged))
        Board.MoveDisk(disk, {Geometry.DiskLeft(record.Peg, Board.DiskRect(disk).width()),
                              Geometry.DiskTop(Board.BaseTop(), record.Level)});
    Dragged.reset();
}

void TBoardPresenter::ReInitializeAnnounced()
{
    ReInitialize();
    AnnounceRestack();
}

void TBoardPresenter::SpeakBoard() { Say(FromStd(DescribeBoardOnRequest(Puzzle))); }

void TBoardPresenter::AnnounceRestack() { Say(FromStd(DescribeRestack(Puzzle))); }

void TBoardPresenter::ProcessPendingEvents() { Runner.ProcessPendingEvents(); }

TMoveResult TBoardPresenter::MoveADisk(int from, int to)
{
    if (!Runner.ProcessPendingEvents())
        return {TMoveOutcome::Closing, 0};
    const int disk = TPuzzle::IsValidPeg(from) && TPuzzle::IsValidPeg(to) ? Puzzle.GetTopDiskOnSpindle(from) : 0;
    if (disk == 0)
        return {TMoveOutcome::NoDisk, 0};
    EndDragAtOnce();
    int level = 0;
    const TDiskPath path = PathOnto(disk, to, [&] {
        level = Puzzle.DestinationLevel(to);
        return level;
    });
    // A restack puts this disk back in the tower, which ends its move there.
    const int stacking = Puzzle.Stacking();
    ++Flights;
    const bool arrived = Animation.Carry(Board, disk, path, Puzzle.Settings.TimeDelay,
                                         [&] { return Puzzle.Stacking() != stacking; });
    --Flights;
    if (!arrived)
        return {Runner.IsClosing() ? TMoveOutcome::Closing : TMoveOutcome::Abandoned, disk};
    Puzzle.LandDisk(disk, to, level);
    return {TMoveOutcome::Landed, disk};
}

void TBoardPresenter::ReInitialize()
{
    // The restack puts every disk in its place, the one held too.
    Dragged.reset();
    Puzzle.Restack();
    HintDisk = 0;
    BoardLayout::PlaceDisks(Board, Geometry, Puzzle);
    PlayControlsChanged();
}

void TBoardPresenter::PlayControlsChanged()
{
    // The next move is the player's own game's: it goes with it.
    if (Puzzle.State() != TPlayState::ManualPlay)
        HintDisk = 0;
    Board.ShowControls(TPlayControls::For(Puzzle.State()));
    UpdateMarks();
    // The computer's report comes first: what changed on the board is told
    // once the report has been read and closed.
    if (Puzzle.State() != TPlayState::Reporting)
        Describe();
}

void TBoardPresenter::PlayStarted(const std::string &caption)
{
    HintDisk = 0;
    UpdateMarks();
    Board.FewestMovesLabel->setText(FromStd(Play::FewestMovesCaption(Puzzle.Settings.NumberOfDisks)));
    Board.FewestMovesLabel->adjustSize();
    ShowCount(caption);
    Describe();
    // The count alone when a game starts; the first move is heard all the
    // same.
    Say(FromStd(caption));
    Pace.Restart();
}

void TBoardPresenter::MoveCounted(const TCountedMove &move, const std::string &caption)
{
    HintDisk = 0;
    UpdateMarks();
    if (move.CaptionShown)
        ShowCount(caption);
    // The player hears every move of a game. The solver's are heard at a
    // pace a voice keeps, and always the one that lands after a stop, the
    // last of its game.
    if (move.BySolver) {
        if (!move.LastOfPlay && !Pace.MaySpeak(Runner.Now()))
            return;
        Board.Describe(Puzzle, false);
        Say(FromStd(DescribeProgress(move.Disk, move.From, move.To, move.Count, move.Total)));
        return;
    }
    Describe();
    if (move.InPlay)
        Say(FromStd(DescribeMove(move.Disk, move.From, move.To, caption)));
}

void TBoardPresenter::ShowCount(const std::string &caption)
{
    Counter.SetText(FromStd(caption));
}

void TBoardPresenter::UpdateMarks()
{
    TBoardMarks marks;
    if (PickedOnBoard && !Puzzle.AwaitingSource())
        marks.PickedDisk = Puzzle.GetTopDiskOnSpindle(Puzzle.SourcePeg());
    else
        PickedOnBoard = false;
    marks.HintDisk = HintDisk;
    marks.HintPeg = HintDisk ? HintPeg : 0;
    Board.ShowMarks(marks);
}

void TBoardPresenter::Describe() { Board.Describe(Puzzle); }

void TBoardPresenter::Say(const QString &text)
{
    Announcer.Announce(text);
    Pace.Said(Runner.Now(), int(text.size()));
}

void TBoardPresenter::ShowInformation(const QString &text)
{
    if (Runner.IsClosing())
        return;
    //: Title of the message boxes that report the end of a game.
    QMessageBox box(QMessageBox::Information, tr("Information"), text, QMessageBox::Ok, &DialogParent);
    box.exec();
}

void TBoardPresenter::ShowError(const QString &text)
{
    if (Runner.IsClosing())
        return;
    QMessageBox box(QMessageBox::Critical, tr("Error"), text, QMessageBox::Ok, &DialogParent);
    box.exec();
}

void TBoardPresenter::ShowStatus(const std::string &text) { Tell(FromStd(text)); }

void TBoardPresenter::Tell(const QString &text)
{
    if (StatusLine)
        StatusLine(text);
    Say(text);
}

void TBoardPresenter::ShowInformation(const std::string &text) { ShowInformation(FromStd(text)); }
void TBoardPresenter::ShowError(const std::string &text) { ShowError(FromStd(text)); }
