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

void TBoardPresenter::StartAutomaticPlay()
{
    Play::StartAutomaticPlay(Puzzle, *this);
    RunWaiting();
}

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

void TBoardPresenter::Escape()
{
    if (!Puzzle.AwaitingSource())
        CancelPick(true);
    else if (Puzzle.IsPlayModeActive())
        StopPlay();
}

void TBoardPresenter::CancelPick(bool shown)
{
    const int peg = Puzzle.SourcePeg();
    Puzzle.ClearSource();
    UpdateMarks();
    const QString text = FromStd(DescribePickCancelled(peg));
    if (shown)
        Tell(text);
    else
        Say(text);
}

void TBoardPresenter::Press(int peg, bool onBoard)
{
    if (TPuzzle::IsValidPeg(peg) && TellIfFinishing())
        return;
    const bool picking = Puzzle.AwaitingSource();
    // The picked peg pressed again on the board takes the pick back, as a
    // drag let go on its own peg goes back; the peg buttons refuse it.
    if (onBoard && !picking && peg == Puzzle.SourcePeg()) {
        CancelPick(false);
        return;
    }
    // A second press puts the disk, whichever way it came: the mark goes as
    // the disk leaves, not once the peg's next disk is its top.
    PickedOnBoard = picking && onBoard;
    if (!picking)
        UpdateMarks();
    Play::PressPegButton(Puzzle, *this, peg);
    UpdateMarks();
    // A first press changes nothing on the screen; say what it picked.
    if (picking && !Puzzle.AwaitingSource())
        Say(FromStd(DescribePick(Foreseen(), peg)));
    RunWaiting();
}

bool TBoardPresenter::MustWait(bool untilLanded) const
{
    return !Waiting.empty() || (untilLanded && Puzzle.AnyInTheAir());
}

void TBoardPresenter::InTurn(bool untilLanded, std::function<void()> then, TMovePair pair)
{
    if (!MustWait(untilLanded))
        return then();
    Waiting.push_back({std::move(then), pair});
}

TPuzzle TBoardPresenter::Foreseen() const
{
    TPuzzle foreseen = Puzzle;
    for (const TWaiting &waiting : Waiting)
        if (waiting.Pair.From != 0 && foreseen.CheckLegalMove(waiting.Pair.From, waiting.Pair.To))
            foreseen.LandTopDisk(waiting.Pair.From, waiting.Pair.To);
    return foreseen;
}

void TBoardPresenter::RunWaiting()
{
    // Inside a flight the wait goes on: the command the flight belongs to
    // runs this once it has landed and been counted.
    while (!Waiting.empty() && !Puzzle.AnyInTheAir() && !Runner.IsClosing()) {
        const std::function<void()> next = std::move(Waiting.front().Then);
        Waiting.pop_front();
        next();
    }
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
    // Once the queue reaches it, it is its turn, whatever waits behind it.
    if (MustWait(true))
        return InTurn(true, [this] {
            if (InManualPlay())
                MarkNextMove();
        });
    MarkNextMove();
}

void TBoardPresenter::MarkNextMove()
{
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
    if (MustWait(true))
        return InTurn(true, [this] {
            if (InManualPlay())
                Finish();
        });
    Finish();
}

void TBoardPresenter::Finish()
{
    // Its first move is heard at once: the finish has begun.
    Pace.Restart();
    // Stopped: the disks stand where the computer left them, the player's turn.
    if (Play::FinishFromHere(Puzzle, *this))
        //: The player stopped the computer finishing the game: the player moves on from here.
        Say(tr("Finish stopped: your move."));
    RunWaiting();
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
    RunWaiting();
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
    return {Board.SpindleTop() - Geometry.LevelHeight,
            [this, disk, peg] { return Geometry.DiskLeft(peg, Board.DiskRect(disk).width()); },
            [this, level = std::move(level)] { return Geometry.DiskTop(Board.BaseTop(), level()); }};
}

void TBoardPresenter::PutBack(const TDrag &drag)
{
    if (Runner.IsClosing() || !StillHeld(drag))
        return;
    Say(FromStd(DescribePutBack(drag.Disk, drag.From)));
    const TDiskPath path = PathOnto(drag.Disk, drag.From, [&] { return Puzzle.Disks()[drag.Disk].Level; });
    ++Flights;
    Returning = drag.Disk;
    Animation.Carry(Board, drag.Disk, path, Puzzle.Settings.TimeDelay, [&] { return !StillHeld(drag); });
    Returning = 0;
    --Flights;
}

bool TBoardPresenter::OnItsWay(int disk) const
{
    return Puzzle.InTheAir(disk) || disk == Returning || (Dragged && Dragged->Disk == disk);
}

void TBoardPresenter::Relaid(const TBoardGeometry &old)
{
    // A disk on its way keeps its place among the pegs: its centre stands
    // where it stood between the outer pegs' centres.
    const int oldSpan = old.PegCentre(PegCount) - old.PegCentre(1);
    const int newSpan = Geometry.PegCentre(PegCount) - Geometry.PegCentre(1);
    auto centreOnNewBoard = [&](int centre) {
        return Geometry.PegCentre(1)
               + (oldSpan > 0 ? int((qint64(centre - old.PegCentre(1)) * newSpan) / oldSpan) : 0);
    };
    std::array<std::optional<QPoint>, MaxNumberOfDisks + 1> onTheirWay;
    for (int i = 1; i <= Puzzle.Settings.NumberOfDisks; ++i)
        if (OnItsWay(i)) {
            const QRect now = Board.DiskRect(i);
            onTheirWay[i] = QPoint(centreOnNewBoard(now.center().x()), now.y());
        }
    BoardLayout::PlaceDisks(Board, Geometry, Puzzle);
    for (int i = 1; i <= Puzzle.Settings.NumberOfDisks; ++i)
        if (onTheirWay[i])
            Board.MoveDisk(i, {onTheirWay[i]->x() - TBoardGeometry::Half(Board.DiskRect(i).width()), onTheirWay[i]->y()});
    // The hand keeps its hold on the disk at the same share of its width.
    if (Dragged && old.DiskWidthStep > 0)
        Dragged->Grab.setX(Dragged->Grab.x() * Geometry.DiskWidthStep / old.DiskWidthStep);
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

void TBoardPresenter::ProcessPendingEvents()
{
    Runner.ProcessPendingEvents();
    // Between the computer's moves nothing is in the air: the player's
    // moves that waited for its disk are made here.
    RunWaiting();
}

TMoveResult TBoardPresenter::MoveADisk(int from, int to)
{
    if (!Runner.ProcessPendingEvents())
        return {TMoveOutcome::Closing, 0};
    const int disk = TPuzzle::IsValidPeg(from) && TPuzzle::IsValidPeg(to) ? Puzzle.GetTopDiskOnSpindle(from) : 0;
    if (disk == 0)
        return {TMoveOutcome::NoDisk, 0};
    EndDragAtOnce();
    // The move is decided as the disk leaves: recorded where it will rest.
    const int level = Puzzle.TakeOff(disk, to);
    if (level == 0)
        return {TMoveOutcome::NoDisk, 0};
    const TDiskPath path = PathOnto(disk, to, [level] { return level; });
    // A restack puts this disk back in the tower, which ends its move there.
    const int stacking = Puzzle.Stacking();
    ++Flights;
    const bool arrived = Animation.Carry(Board, disk, path, Puzzle.Settings.TimeDelay,
                                         [&] { return Puzzle.Stacking() != stacking; });
    --Flights;
    if (!arrived)
        return {Runner.IsClosing() ? TMoveOutcome::Closing : TMoveOutcome::Abandoned, disk};
    Puzzle.Touchdown(disk);
    return {TMoveOutcome::Landed, disk};
}

void TBoardPresenter::ReInitialize()
{
    // The restack puts every disk in its place, the one held too, and
    // what waited for a disk of the old tower to land is void.
    Dragged.reset();
    Waiting.clear();
    // A disk going back is in its place now; its flight ends at its next step.
    Returning = 0;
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
    ShowControls();
    UpdateMarks();
    Describe();
}

void TBoardPresenter::ShowControls()
{
    TPlayControls controls = TPlayControls::For(Puzzle.State());
    // A won game's count, fewest moves and verdict stay until the next play.
    controls.VerdictShown = !Verdict.isEmpty() && Puzzle.State() == TPlayState::Idle;
    controls.MovesShown = controls.MovesShown || controls.VerdictShown;
    Board.ShowControls(controls);
}

void TBoardPresenter::PlayStarted(const std::string &caption)
{
    HintDisk = 0;
    Verdict.clear();
    UpdateMarks();
    const std::string fewest = Play::FewestMovesCaption(Puzzle.Settings.NumberOfDisks);
    Board.FewestMovesLabel->setText(FromStd(fewest));
    Board.FewestMovesLabel->adjustSize();
    ShowCount(caption);
    Describe();
    // The count and the fewest moves when a game starts; the first move is
    // heard all the same.
    Say(FromStd(DescribeGameStart(caption, fewest)));
    Pace.Restart();
}

void TBoardPresenter::MoveCounted(const TCountedMove &move, const std::string &caption)
{
    HintDisk = 0;
    UpdateMarks();
    if (move.CaptionShown)
        ShowCount(caption);
    // The player hears every move of a game. The solver's are heard at a
    // pace a voice keeps: the first and the last of its game (the one that
    // lands after a stop too) in full, and between them progress alone, as
    // the moves a voice keeps pace with would otherwise be the same disk's,
    // again and again.
    if (move.BySolver) {
        if (move.LastOfPlay || Pace.Fresh()) {
            Board.Describe(Puzzle, false);
            Say(FromStd(DescribeProgress(move.Disk, move.From, move.To, move.Count, move.Total)));
        } else if (Pace.MaySpeak(Runner.Now())) {
            Board.Describe(Puzzle, false);
            Say(FromStd(DescribeProgressCount(move.Count, move.Total)));
        }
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
        marks.PickedDisk = Foreseen().GetTopDiskOnSpindle(Puzzle.SourcePeg());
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

void TBoardPresenter::ShowVerdict(const std::string &text)
{
    Verdict = FromStd(text);
    Board.VerdictLabel->setText(Verdict);
    Board.VerdictLabel->adjustSize();
    ShowControls();
    Tell(Verdict);
}

void TBoardPresenter::Tell(const QString &text)
{
    if (StatusLine)
        StatusLine(text);
    Say(text);
}

void TBoardPresenter::ShowInformation(const std::string &text) { ShowInformation(FromStd(text)); }
void TBoardPresenter::ShowError(const std::string &text) { ShowError(FromStd(text)); }
