// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardpresenter.h"

#include <QLabel>
#include <QMessageBox>

#include "board.h"
#include "boardgeometry.h"
#include "boardlayout.h"
#include "commandrunner.h"
#include "gameclock.h"
#include "playcontrols.h"
#include "puzzle/boarddescription.h"
#include "puzzle/play.h"

namespace {

QString FromStd(const std::string &text) { return QString::fromStdString(text); }

} // namespace

TBoardPresenter::TBoardPresenter(TBoard &board, TPuzzle &puzzle, const TBoardGeometry &geometry,
                                 TCommandRunner &runner, TAnnouncer &announcer, QWidget &dialogParent,
                                 std::function<void()> onStep)
    : Board(board), Puzzle(puzzle), Geometry(geometry), Runner(runner), DialogParent(dialogParent),
      Animation(runner, std::move(onStep)), Counter(board.MovesDisplayLabel), Voice(board, announcer, runner),
      Marks(board), Clock(new TGameClock(*board.TimeLabel, runner)),
      Turns(puzzle, runner, [this] { return !DisksMoving(); })
{
}

void TBoardPresenter::StartAutomaticPlay()
{
    Play::StartAutomaticPlay(Puzzle, *this);
    Turns.RunWaiting();
}

void TBoardPresenter::StartManualPlay() { Play::StartManualPlay(Puzzle, *this); }

void TBoardPresenter::StartScrambledPlay(int number) { Play::StartScrambledPlay(Puzzle, *this, number); }

void TBoardPresenter::TakeBackMove() { Replay(true); }

void TBoardPresenter::RedoMove() { Replay(false); }

void TBoardPresenter::Replay(bool back, bool inTurn)
{
    // The congratulation has been given: the game stands as it was won.
    if (WonGameShown()) {
        //: Said and shown in the status bar when Take Back the Last Move or Redo is asked for
        //: after the player has won the game.
        Voice.Refuse(tr("The game is won: its moves stay as they are."));
        return;
    }
    if (!InManualPlay())
        return;
    // It acts on the history at rest: while a disk flies or goes back to
    // its place it waits its turn. Run from the queue it is its turn,
    // whatever waits behind it. A disk the pointer holds goes back as the
    // move's disk leaves (MoveADisk).
    if (!inTurn && Turns.MustWaitForRest())
        return Turns.AtRestThen(back, [this, back] { Replay(back, true); });
    Marks.Picking(false);
    if (!(back ? Play::TakeBackMove(Puzzle, *this) : Play::RedoMove(Puzzle, *this)))
        Voice.Refuse(back ?
                        //: Said and shown in the status bar when Take Back the Last Move finds no move.
                        tr("No move to take back.")
                        //: Said and shown in the status bar when Redo finds no move taken back.
                        : tr("No move taken back to make again."));
    UpdateMarks();
    Turns.RunWaiting();
}

void TBoardPresenter::StopPlay()
{
    // Stopping a finish hands the game back; FinishFromHere says so.
    const bool manual = Puzzle.PlayersTurn();
    // A pick stays pending after a stop, as the rules have it, but it is no
    // longer shown: the mark is the play's.
    Marks.Picking(false);
    Play::Stop(Puzzle, *this);
    // A stopped automatic play reports itself in a box; manual play ends
    // with nothing on the screen to read.
    if (manual)
        Voice.Say(tr("Manual play stopped."));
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
        Voice.Tell(text);
    else
        Voice.Say(text);
}

void TBoardPresenter::Press(int peg, bool onBoard)
{
    // Refused presses change nothing; only the finish's refusal is heard.
    if (!Puzzle.PlayerMayPress(peg)) {
        TellIfFinishing();
        return;
    }
    const bool picking = Puzzle.AwaitingSource();
    // The picked peg pressed again on the board takes the pick back, as a
    // drag let go on its own peg goes back; the peg buttons refuse it.
    if (onBoard && !picking && peg == Puzzle.SourcePeg()) {
        CancelPick(false);
        return;
    }
    // A second press puts the disk, whichever way it came: the mark goes as
    // the disk leaves, not once the peg's next disk is its top.
    Marks.Picking(picking && onBoard);
    if (!picking)
        UpdateMarks();
    Play::PressPegButton(Puzzle, *this, peg);
    UpdateMarks();
    // A first press changes nothing on the screen; say what it picked.
    if (picking && !Puzzle.AwaitingSource())
        Voice.Say(FromStd(DescribePick(Turns.Foreseen(), peg)));
    Turns.RunWaiting();
}

void TBoardPresenter::InTurn(bool untilLanded, std::function<void()> then, TMovePair pair)
{
    Turns.InTurn(untilLanded, std::move(then), pair);
}

bool TBoardPresenter::TellIfFinishing()
{
    if (!Puzzle.Finishing())
        return false;
    //: Said and shown in the status bar when a peg or a command of the player's game is
    //: pressed while the computer finishes the game for the player.
    Voice.Refuse(tr("The computer is finishing the game. Escape stops it."));
    return true;
}

bool TBoardPresenter::InManualPlay()
{
    if (Puzzle.PlayersTurn())
        return true;
    if (!TellIfFinishing())
        //: Said and shown in the status bar when the next best move or Finish From Here is asked
        //: for outside the player's own game (Start Manual Play).
        Voice.Refuse(tr("Only in manual play: start it first."));
    return false;
}

void TBoardPresenter::ShowNextMove() { ShowNextMove(false); }

void TBoardPresenter::ShowNextMove(bool inTurn)
{
    if (!InManualPlay())
        return;
    // Run from the queue it is its turn, whatever waits behind it: asking
    // the queue again would put it behind those, and they behind it.
    if (!inTurn && Turns.MustWait(true))
        return InTurn(true, [this] { ShowNextMove(true); });
    const std::vector<TSolutionMove> rest = Play::RestOfTheGame(Puzzle);
    if (rest.empty())
        return;
    const TSolutionMove &next = rest.front();
    Marks.Hint(next.Disk, next.To);
    UpdateMarks();
    Voice.Say(FromStd(DescribeNextMove(next.Disk, next.From, next.To)));
}

void TBoardPresenter::FinishFromHere() { FinishFromHere(false); }

void TBoardPresenter::FinishFromHere(bool inTurn)
{
    if (!InManualPlay())
        return;
    if (!inTurn && Turns.MustWait(true))
        return InTurn(true, [this] { FinishFromHere(true); });
    Voice.FinishBegins();
    // Stopped: the disks stand where the computer left them, the player's turn.
    if (Play::FinishFromHere(Puzzle, *this))
        //: The player stopped the computer finishing the game: the player moves on from here.
        Voice.Say(tr("Finish stopped: your move."));
    Turns.RunWaiting();
}

bool TBoardPresenter::BeginDrag(int peg, QPoint point)
{
    if (DisksMoving() || !Puzzle.PlayerMayTake(peg))
        return false;
    const int disk = Puzzle.GetTopDiskOnSpindle(peg);
    if (disk == 0 || !Board.DiskRect(disk).contains(point))
        return false;
    DiskDrag.Hold({disk, peg, point - Board.DiskRect(disk).topLeft(), Puzzle.Stacking()});
    return true;
}

bool TBoardPresenter::DragTo(QPoint point)
{
    const std::optional<TDiskDrag::THold> &held = DiskDrag.Held();
    if (!held)
        return false;
    // Kept on the board, where the player can see it.
    const QSize size = Board.DiskRect(held->Disk).size();
    const QPoint topLeft = point - held->Grab;
    Board.MoveDisk(held->Disk, {qBound(0, topLeft.x(), Board.width() - size.width()),
                                qBound(0, topLeft.y(), Board.height() - size.height())});
    return true;
}

void TBoardPresenter::DropOn(int peg)
{
    const std::optional<TDiskDrag::THold> drag = DiskDrag.End();
    if (!drag)
        return;
    // Over another peg's column it is a move; outside every column, nought.
    if (peg != 0 && peg != drag->From) {
        Marks.Picking(false);
        Play::MovePair(Puzzle, *this, drag->From, peg);
        UpdateMarks();
    }
    PutBack(*drag);
    Turns.RunWaiting();
}

void TBoardPresenter::CancelDrag()
{
    if (const std::optional<TDiskDrag::THold> drag = DiskDrag.End())
        PutBack(*drag);
    // A take-back asked while the disk went back waited for it.
    Turns.RunWaiting();
}

TDiskPath TBoardPresenter::PathOnto(int disk, int peg, std::function<int()> level) const
{
    return {Board.SpindleTop() - Geometry.LevelHeight,
            [this, disk, peg] { return Geometry.DiskLeft(peg, Board.DiskRect(disk).width()); },
            [this, level = std::move(level)] { return Geometry.DiskTop(Board.BaseTop(), level()); }};
}

bool TBoardPresenter::Fly(int disk, const TDiskPath &path, const std::function<bool()> &interrupted)
{
    ++Flights;
    const bool arrived = Animation.Carry(Board, disk, path, Puzzle.Settings.TimeDelay, interrupted);
    --Flights;
    return arrived;
}

void TBoardPresenter::PutBack(const TDiskDrag::THold &drag)
{
    if (Runner.IsClosing() || !drag.StillThere(Puzzle))
        return;
    Voice.Say(FromStd(DescribePutBack(drag.Disk, drag.From)));
    const TDiskPath path = PathOnto(drag.Disk, drag.From, [&] { return Puzzle.Disks()[drag.Disk].Level; });
    DiskDrag.Returning = drag.Disk;
    Fly(drag.Disk, path, [&] { return !drag.StillThere(Puzzle); });
    DiskDrag.Returning = 0;
}

bool TBoardPresenter::OnItsWay(int disk) const
{
    return Puzzle.InTheAir(disk) || DiskDrag.Carries(disk);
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
    DiskDrag.Rescale(old.DiskWidthStep, Geometry.DiskWidthStep);
}

void TBoardPresenter::TakeBackHeldDisk()
{
    const std::optional<TDiskDrag::THold> held = DiskDrag.TakeBack();
    if (!held || !held->StillThere(Puzzle))
        return;
    const TDiskType &record = Puzzle.Disks()[held->Disk];
    Board.MoveDisk(held->Disk,
                   Geometry.RestingPlace(record.Peg, record.Level, Board.DiskRect(held->Disk).width(), Board.BaseTop()));
}

void TBoardPresenter::ReInitializeAnnounced()
{
    ReInitialize();
    AnnounceRestack();
}

void TBoardPresenter::SpeakBoard()
{
    QString text = FromStd(DescribeBoardOnRequest(Puzzle));
    // The time of the game and the moves taken back in it, where the board
    // shows the game.
    if (Board.TimeLabel->isVisible()) {
        text += QLatin1Char(' ') + Clock->Caption() + QLatin1Char('.');
        if (Puzzle.TakenBackCount() > 0)
            //: Said by B after the time of a manual game in which moves were taken back (and not
            //: made again): %1 is how many. Keep it as short as "Time: %1".
            text += QLatin1Char(' ') + tr("Taken back: %1").arg(Puzzle.TakenBackCount()) + QLatin1Char('.');
    }
    Voice.Say(text);
}

void TBoardPresenter::AnnounceRestack()
{
    // A restack under the player's game ends it: said, and shown, as a stop is.
    if (ManualPlayRestacked) {
        ManualPlayRestacked = false;
        //: Shown in the status bar and said, before the board, when Re-Initialize, a new number
        //: of disks or a new starting or ending peg ends the player's game.
        const QString ended = tr("Manual play ended: the tower was restacked.");
        Voice.Show(ended);
        Voice.Say(ended + QLatin1Char(' ') + FromStd(DescribeBoard(Puzzle)));
        return;
    }
    Voice.Say(FromStd(DescribeRestack(Puzzle)));
}

void TBoardPresenter::KeyPressed() { Voice.NewKey(); }

void TBoardPresenter::ProcessPendingEvents()
{
    Runner.ProcessPendingEvents();
    // Between the computer's moves nothing is in the air: the player's
    // moves that waited for its disk are made here.
    Turns.RunWaiting();
}

TMoveResult TBoardPresenter::MoveADisk(const TMoveOrder &move)
{
    // The disk leaves as the move is asked for, with no events run between:
    // nothing (a take-back, a press) can put another disk on top of its peg
    // first, so the move is the one the rules decided, with the disk they
    // saw. Its flight takes in the events from its first step on (and ends
    // there if the window is closing).
    const int from = move.From;
    const int to = move.To;
    // The rules ask for moves between pegs; anything else moves nothing.
    const int disk = TPuzzle::IsValidPeg(from) && TPuzzle::IsValidPeg(to) ? Puzzle.GetTopDiskOnSpindle(from) : 0;
    if (disk == 0)
        return {TMoveOutcome::NoDisk};
    TakeBackHeldDisk();
    // The move is decided as the disk leaves: recorded where it will rest.
    const int level = Puzzle.TakeOff(disk, to, move.By);
    if (level == 0)
        return {TMoveOutcome::NoDisk};
    // A manual game's time runs from its first move.
    if (Puzzle.State() == TPlayState::ManualPlay)
        Clock->Start();
    const TDiskPath path = PathOnto(disk, to, [level] { return level; });
    // A restack puts this disk back in the tower, which ends its move there.
    const int stacking = Puzzle.Stacking();
    if (!Fly(disk, path, [&] { return Puzzle.Restacked(stacking); }))
        return {Runner.IsClosing() ? TMoveOutcome::Closing : TMoveOutcome::Abandoned};
    Puzzle.Touchdown(disk);
    return {TMoveOutcome::Landed, disk};
}

void TBoardPresenter::ReInitialize()
{
    // The restack puts every disk in its place, the one held too, and
    // what waited for a disk of the old tower to land is void.
    DiskDrag.TakeBack();
    // A disk going back is in its place now; its flight ends at its next step.
    DiskDrag.Returning = 0;
    Turns.Clear();
    ManualPlayRestacked = Puzzle.State() == TPlayState::ManualPlay;
    Puzzle.Restack();
    Marks.ClearHint();
    BoardLayout::PlaceDisks(Board, Geometry, Puzzle);
    PlayControlsChanged();
}

void TBoardPresenter::PlayControlsChanged()
{
    // The next move and the clock are the player's own game's: they go with it.
    if (Puzzle.State() != TPlayState::ManualPlay) {
        Marks.ClearHint();
        Clock->Stop();
    }
    ShowControls();
    UpdateMarks();
    Voice.Describe(Puzzle);
    Clock->Describe();
}

bool TBoardPresenter::WonGameShown() const { return !Verdict.isEmpty() && Puzzle.State() == TPlayState::Idle; }

void TBoardPresenter::ShowControls()
{
    TPlayControls controls = TPlayControls::For(Puzzle.State());
    // A won game's count, fewest moves and verdict stay until the next play.
    controls.VerdictShown = WonGameShown();
    controls.MovesShown = controls.MovesShown || controls.VerdictShown;
    controls.ClockShown = controls.ClockShown || controls.VerdictShown;
    Board.ShowControls(controls);
    if (ScrambleLine)
        ScrambleLine(controls.MovesShown && Puzzle.ScrambleNumber() != 0
                         ? FromStd(Play::ScrambleCaption(Puzzle.ScrambleNumber()))
                         : QString());
}

void TBoardPresenter::PlayStarted(const std::string &caption)
{
    // The restack that starts a game is no end of one to tell.
    ManualPlayRestacked = false;
    Marks.ClearHint();
    Verdict.clear();
    Clock->Reset();
    // A scrambled tower stands where the rules put it.
    BoardLayout::PlaceDisks(Board, Geometry, Puzzle);
    UpdateMarks();
    const std::string fewest = Play::FewestCaption(Puzzle.Fewest());
    Board.FewestMovesLabel->setText(FromStd(fewest));
    Board.FewestMovesLabel->adjustSize();
    ShowCount(Puzzle.MoveCount(), caption);
    Voice.GameStarted(Puzzle, caption, fewest);
}

void TBoardPresenter::MoveCounted(const TCountedMove &move, const std::string &caption)
{
    Marks.ClearHint();
    UpdateMarks();
    if (move.CaptionShown)
        ShowCount(move.Count, caption);
    else if (Verdict.isEmpty())
        // The counter's name follows the record, but beside a won game's
        // verdict it keeps that game's count, as its caption does.
        Board.CountShown = move.Count;
    Voice.MoveCounted(Puzzle, move, caption);
    Clock->Refresh();
    Clock->Describe();
}

void TBoardPresenter::ShowCount(int count, const std::string &caption)
{
    Board.CountShown = count;
    Counter.SetText(FromStd(caption));
}

void TBoardPresenter::UpdateMarks()
{
    Marks.Update(Puzzle, [this](int peg) { return Turns.Foreseen().GetTopDiskOnSpindle(peg); });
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

int TBoardPresenter::PlayedSeconds() const { return Clock->Seconds(); }

void TBoardPresenter::ShowVerdict(const std::string &text)
{
    Verdict = FromStd(text);
    Board.VerdictLabel->setText(Verdict);
    Board.VerdictLabel->adjustSize();
    ShowControls();
    Voice.Tell(Verdict);
}

void TBoardPresenter::ShowInformation(const std::string &text) { ShowInformation(FromStd(text)); }
void TBoardPresenter::ShowError(const std::string &text) { ShowError(FromStd(text)); }
