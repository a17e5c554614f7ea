// SPDX-License-Identifier: GPL-3.0-or-later
#include "play.h"

#include "scramble.h"
#include "translation.h"

namespace Play {

using Translation::Arg;
using Translation::Translate;

namespace {

// A computer's game whose report is still to come when a new game starts
// under it (started while its last disk flew) reports first, as a stop,
// with its own count: the report is about that game, and comes before the
// next.
void ReportStoppedPlay(TPuzzle &puzzle, TGameHost &host)
{
    if (puzzle.ReportDue() == 0)
        return;
    puzzle.SetReportDue(0);
    host.ShowInformation(ComputerStoppedText(puzzle.MoveCount()));
}

// Opens a play session of `mode` and shows its counter at 0; with a
// scramble number, from that scrambled tower.
int StartPlay(TPuzzle &puzzle, TGameHost &host, TPlayState mode, int scramble = 0)
{
    ReportStoppedPlay(puzzle, host);
    host.ReInitialize();
    if (scramble != 0)
        puzzle.PlacePosition(
            Scramble::Pegs(scramble, puzzle.Settings.NumberOfDisks, puzzle.Settings.EndPeg));
    puzzle.SetScrambleNumber(scramble);
    puzzle.SetFewest(int(RestOfTheGame(puzzle).size()));
    const int session = puzzle.OpenPlay(mode);
    host.PlayControlsChanged();
    puzzle.ResetCount();
    host.PlayStarted(MovesCaption(0));
    return session;
}

// The computer's run of moves: its session, and the count its moves end
// at, whose last move is always heard.
struct TSolverRun {
    int Session = -1;
    int Total = 0;
};

// Makes `move` and counts it if it landed: a take-back counts down. The
// solver passes its run, the player none.
bool MoveAndCount(TPuzzle &puzzle, TGameHost &host, const TMoveOrder &move, const TSolverRun &run = {})
{
    const bool inPlay = puzzle.IsPlayModeActive();
    const TMoveResult result = host.MoveADisk(move);
    if (!result.Landed())
        return false;
    const bool bySolver = run.Session >= 0;
    if (move.By == TMover::TakeBack)
        puzzle.UncountMove();
    else
        puzzle.CountMove();
    const bool last = bySolver && (puzzle.StopRequested(run.Session) || puzzle.MoveCount() == run.Total);
    // The counter's caption changes only while a play is on; outside one
    // the count goes on unseen.
    host.MoveCounted({result.Disk, move.From, move.To, puzzle.MoveCount(), inPlay, bySolver, puzzle.IsPlayModeActive(),
                      last, run.Total, move.By},
                     MovesCaption(puzzle.MoveCount()));
    return true;
}

// The player's game is won: how it compares with the fewest moves, then
// the congratulation, which says who moved when the computer made some of
// the moves.
void ReportWin(TPuzzle &puzzle, TGameHost &host, bool manualPlay)
{
    const int computerMoves = manualPlay ? puzzle.ComputerMoveCount() : 0;
    if (manualPlay)
        host.ShowVerdict(FewestVerdictText(puzzle.MoveCount(), computerMoves, puzzle.Fewest(), host.PlayedSeconds(),
                                           puzzle.TakenBackCount()));
    host.ShowInformation(computerMoves > 0
                             ? SharedWinText(puzzle.MoveCount(), computerMoves, puzzle.Settings.NumberOfDisks)
                             : CongratulationText(puzzle.MoveCount(), puzzle.Settings.NumberOfDisks));
}

} // namespace

std::string MovesCaption(int moveCount)
{
    //: The move counter under the board, shown during a game and spoken after every move.
    //: Keep it short (a label about 75 pixels wide). Say it the language's own way, as in
    //: "Moves: 5": the "#" and "=" are an English habit and are read aloud as words.
    return Translate("Play", "# moves = %n", nullptr, moveCount);
}

std::string MovesCaption(const std::string &count)
{
    // A plural form needs a count: the words are those for 0 moves, and the
    // 0 is the only digit a translation of the caption holds.
    std::string text = MovesCaption(0);
    const std::size_t at = text.rfind('0');
    return at == std::string::npos ? text : text.replace(at, 1, count);
}

std::string CongratulationText(int moveCount, int numberOfDisks)
{
    //: Shown when the player has carried the tower. Translate the meaning, not the misspelling
    //: "Congradulations" (the English text keeps it on purpose). %n is the number of moves,
    //: %1 the number of disks (3 to 9). Keep the line break.
    return Arg(Translate("Play",
                         "Congradulations!  You took %n moves\r\n"
                         "to complete the game for %1 disks.",
                         nullptr, moveCount),
               {numberOfDisks});
}

std::string SharedWinText(int moveCount, int computerMoves, int numberOfDisks)
{
    //: Shown when the tower is carried in the player's game and the computer made some or all
    //: of its moves (Finish From Here). %n is the number of moves in all, %1 how many of them
    //: the computer made, %2 the number of disks (3 to 9). Keep the line break.
    return Arg(Translate("Play",
                         "The game for %2 disks is complete:\r\n"
                         "%n moves, %1 of them by the computer.",
                         nullptr, moveCount),
               {computerMoves, numberOfDisks});
}

std::string ComputerFinishedText(int moveCount, int numberOfDisks)
{
    //: %n is the number of moves, %1 the number of disks (3 to 9). Keep the line break.
    return Arg(Translate("Play",
                         "The computer used %n moves\r\n"
                         "to complete the game with %1 disks!",
                         nullptr, moveCount),
               {numberOfDisks});
}

int FewestMoves(int numberOfDisks) { return (1 << numberOfDisks) - 1; }

std::string FewestMovesCaption(int numberOfDisks) { return FewestCaption(FewestMoves(numberOfDisks)); }

std::string FewestCaption(int fewest)
{
    //: Under the move counter: the fewest moves that carry the tower (7 for 3 disks). Keep it
    //: as short as the counter's caption.
    return Arg(Translate("Play", "Fewest: %1"), {fewest});
}

std::string DurationText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    if (hours > 0)
        return std::to_string(hours) + ':' + twoDigits(minutes) + ':' + twoDigits(seconds % 60);
    return std::to_string(minutes) + ':' + twoDigits(seconds % 60);
}

std::string ClockCaption(int seconds)
{
    //: Under the fewest moves in manual play: the time since the first move, as in "Time: 1:07"
    //: (minutes and seconds). Keep it as short as the counter's caption.
    return Arg(Translate("Play", "Time: %1"), {DurationText(seconds)});
}

std::string ScrambleCaption(int number)
{
    //: In the status bar during a game from a scrambled tower: %1 is the number that gives the
    //: same tower again (Pegs > Scramble Number...).
    return Arg(Translate("Play", "Scramble %1"), {number});
}

namespace {

// The verdict of a game with moves taken back: how its count compares
// with the fewest, never "the fewest possible".
std::string TakenBackVerdictText(int moveCount, int computerMoves, int fewest, int seconds, int takenBack)
{
    const std::string measure =
        moveCount <= fewest
            //: Ends the verdict of a won game in which moves were taken back and whose moves
            //: that stand are no more than the fewest: it matched them, but not at the first try.
            ? Translate("Play", "as many as the fewest.")
            //: Ends the verdict of a won game in which moves were taken back: %1 moves more than
            //: the fewest, which are %2.
            : Arg(Translate("Play", "%1 more than the fewest, %2."), {moveCount - fewest, fewest});
    if (seconds >= 0) {
        const std::string time = DurationText(seconds);
        if (computerMoves > 0)
            //: In the status bar when the computer finished the player's game (Finish From Here)
            //: and moves were taken back: %n moves that stand, %1 moves taken back, the time %2
            //: ("1:07", minutes and seconds), %3 of the moves by the computer; %4 ends it, "as
            //: many as the fewest." or "2 more than the fewest, 7.".
            return Arg(Translate("Play", "%n moves, %1 taken back, in %2, %3 of them by the computer: %4", nullptr,
                                 moveCount),
                       {std::to_string(takenBack), time, std::to_string(computerMoves), measure});
        //: In the status bar when the player has carried the tower and took moves back: %n moves
        //: that stand, %1 moves taken back, the time %2 ("1:07", minutes and seconds); %3 ends
        //: it, "as many as the fewest." or "2 more than the fewest, 7.".
        return Arg(Translate("Play", "%n moves, %1 taken back, in %2: %3", nullptr, moveCount),
                   {std::to_string(takenBack), time, measure});
    }
    if (computerMoves > 0)
        //: As "%n moves, %1 taken back, in %2, %3 of them by the computer: %4", where games are not
        //: timed: %2 is the computer's moves, %3 the ending.
        return Arg(Translate("Play", "%n moves, %1 taken back, %2 of them by the computer: %3", nullptr, moveCount),
                   {std::to_string(takenBack), std::to_string(computerMoves), measure});
    //: As "%n moves, %1 taken back, in %2: %3", where games are not timed: %2 is the ending.
    return Arg(Translate("Play", "%n moves, %1 taken back: %2", nullptr, moveCount),
               {std::to_string(takenBack), measure});
}

} // namespace

std::string FewestVerdictText(int moveCount, int computerMoves, int fewest, int seconds, int takenBack)
{
    if (takenBack > 0)
        return TakenBackVerdictText(moveCount, computerMoves, fewest, seconds, takenBack);
    if (seconds >= 0) {
        const std::string time = DurationText(seconds);
        if (computerMoves > 0) {
            if (moveCount <= fewest)
                //: In the status bar when the computer finished the player's game (Finish From
                //: Here) in the fewest moves possible: %n moves in all, made in the time %1
                //: ("1:07", minutes and seconds), %2 of them by the computer.
                return Arg(Translate("Play", "%n moves in %1, %2 of them by the computer: the fewest possible.",
                                     nullptr, moveCount),
                           {time, std::to_string(computerMoves)});
            //: In the status bar when the computer finished the player's game (Finish From Here):
            //: %n moves in all, made in the time %1 ("1:07", minutes and seconds), %2 of them by
            //: the computer, %3 more than the fewest, which are %4.
            return Arg(Translate("Play", "%n moves in %1, %2 of them by the computer: %3 more than the fewest, %4.",
                                 nullptr, moveCount),
                       {time, std::to_string(computerMoves), std::to_string(moveCount - fewest),
                        std::to_string(fewest)});
        }
        if (moveCount <= fewest)
            //: In the status bar when the player has carried the tower in the fewest moves
            //: possible, in the time %1 ("1:07", minutes and seconds).
            return Arg(Translate("Play", "%n moves in %1: the fewest possible.", nullptr, moveCount), {time});
        //: In the status bar when the player has carried the tower: %n moves made in the time %1
        //: ("1:07", minutes and seconds), %2 more than the fewest, which are %3.
        return Arg(Translate("Play", "%n moves in %1: %2 more than the fewest, %3.", nullptr, moveCount),
                   {time, std::to_string(moveCount - fewest), std::to_string(fewest)});
    }
    if (computerMoves > 0) {
        if (moveCount <= fewest)
            //: In the status bar when the computer finished the player's game (Finish From Here)
            //: in the fewest moves possible: %n moves in all, %1 of them made by the computer.
            return Arg(Translate("Play", "%n moves, %1 of them by the computer: the fewest possible.", nullptr,
                                 moveCount),
                       {computerMoves});
        //: In the status bar when the computer finished the player's game (Finish From Here): %n
        //: moves in all, %1 of them made by the computer, %2 more than the fewest, which are %3.
        return Arg(Translate("Play", "%n moves, %1 of them by the computer: %2 more than the fewest, %3.", nullptr,
                             moveCount),
                   {computerMoves, moveCount - fewest, fewest});
    }
    if (moveCount <= fewest)
        //: In the status bar when the player has carried the tower in the fewest moves possible.
        return Translate("Play", "%n moves: the fewest possible.", nullptr, moveCount);
    //: In the status bar when the player has carried the tower: %n moves made, %1 more than
    //: the fewest, which are %2.
    return Arg(Translate("Play", "%n moves: %1 more than the fewest, %2.", nullptr, moveCount),
               {moveCount - fewest, fewest});
}

std::string ComputerStoppedText(int moveCount)
{
    //: The player stopped automatic play; %n is the number of moves made. Keep the line break.
    return Translate("Play",
                     "The computer completed %n moves\r\n"
                     "before it was manually stopped!",
                     nullptr, moveCount);
}

void StartManualPlay(TPuzzle &puzzle, TGameHost &host)
{
    StartPlay(puzzle, host, TPlayState::ManualPlay);
    puzzle.ClearSource();
}

void StartScrambledPlay(TPuzzle &puzzle, TGameHost &host, int number)
{
    StartPlay(puzzle, host, TPlayState::ManualPlay, number);
    puzzle.ClearSource();
}

namespace {

// The move of a pair of presses, legal or refused, made now.
void MakeMoveOfPair(TPuzzle &puzzle, TGameHost &host, int from, int to)
{
    const TPuzzle::TRefusal refusal = puzzle.CheckMove(from, to);
    if (refusal != TPuzzle::TRefusal::None) {
        host.ShowError(TPuzzle::RefusalMessage(refusal));
        return;
    }
    const bool manualPlay = puzzle.State() == TPlayState::ManualPlay;
    if (MoveAndCount(puzzle, host, {from, to, TMover::Player}) && CheckGameOver(puzzle, host))
        ReportWin(puzzle, host, manualPlay);
}

// The move a pair of presses asked for, taken as the player means it:
// from the position once the disks in the air have landed, after the
// pairs made before it.
void MakePair(TPuzzle &puzzle, TGameHost &host, int from, int to)
{
    host.InTurn(puzzle.MustWaitForLanding(from, to),
                [&puzzle, &host, from, to] { MakeMoveOfPair(puzzle, host, from, to); }, {from, to});
}

} // namespace

void PressPegButton(TPuzzle &puzzle, TGameHost &host, int peg)
{
    if (!puzzle.PlayerMayPress(peg))
        return;
    if (puzzle.AwaitingSource()) {
        puzzle.PickSource(peg);
        return;
    }
    // The second press makes the pair: the next press begins a new one,
    // however long this one's disk takes to land.
    const int from = puzzle.SourcePeg();
    puzzle.ClearSource();
    MakePair(puzzle, host, from, peg);
}

void MovePair(TPuzzle &puzzle, TGameHost &host, int from, int to)
{
    puzzle.ClearSource();
    PressPegButton(puzzle, host, from);
    PressPegButton(puzzle, host, to);
}

void Stop(TPuzzle &puzzle, TGameHost &host)
{
    if (puzzle.Finishing())
        puzzle.EndFinish();
    else
        puzzle.Stop();
    host.PlayControlsChanged();
}

bool CheckGameOver(TPuzzle &puzzle, TGameHost &host)
{
    if (!puzzle.AllDisksOnEndPeg())
        return false;
    puzzle.EndPlay(TPlayEnd::Won);
    host.PlayControlsChanged();
    return true;
}

std::vector<TSolutionMove> RestOfTheGame(const TPuzzle &puzzle)
{
    std::array<int, MaxNumberOfDisks + 1> pegs{};
    for (int i = 1; i <= MaxNumberOfDisks; ++i)
        pegs[i] = puzzle.Disks()[i].Peg;
    return ShortestSolution(pegs, puzzle.Settings.NumberOfDisks, puzzle.Settings.EndPeg);
}

bool FinishFromHere(TPuzzle &puzzle, TGameHost &host)
{
    if (!puzzle.PlayersTurn())
        return false;
    // A game started anew meanwhile restacks: it is not this one.
    const int stacking = puzzle.Stacking();
    puzzle.ClearSource();
    const int session = puzzle.OpenFinish();
    host.PlayControlsChanged();
    const TSolverRun run{session, puzzle.MoveCount() + int(RestOfTheGame(puzzle).size())};
    // The next move is worked out afresh from where the disks stand, each
    // time: whatever ran meanwhile, the rest stays the fewest.
    for (;;) {
        host.ProcessPendingEvents();
        if (puzzle.StopRequested(session))
            break;
        const std::vector<TSolutionMove> rest = RestOfTheGame(puzzle);
        if (rest.empty() || !MoveAndCount(puzzle, host, {rest.front().From, rest.front().To, TMover::Computer}, run))
            break;
    }
    puzzle.EndFinish();
    if (puzzle.State() != TPlayState::ManualPlay || puzzle.Restacked(stacking)) {
        host.PlayControlsChanged();
        return false;
    }
    // Stopped with its last disk landed, the game is won all the same.
    if (CheckGameOver(puzzle, host)) {
        ReportWin(puzzle, host, true);
        return false;
    }
    host.PlayControlsChanged();
    return true;
}

namespace {

// A take-back or redo, at rest: the history gives the move, which is made
// at once and counted as any move (down for a take-back).
bool Replay(TPuzzle &puzzle, TGameHost &host, bool back)
{
    if (!puzzle.PlayersTurn())
        return false;
    const std::optional<THistoryMove> move = back ? puzzle.TakeBackLast() : puzzle.RedoLast();
    if (!move)
        return false;
    // A pick is of the position before: the disks change under it.
    puzzle.ClearSource();
    if (MoveAndCount(puzzle, host, {move->From, move->To, move->By}) && CheckGameOver(puzzle, host))
        ReportWin(puzzle, host, true);
    return true;
}

} // namespace

bool TakeBackMove(TPuzzle &puzzle, TGameHost &host) { return Replay(puzzle, host, true); }

bool RedoMove(TPuzzle &puzzle, TGameHost &host) { return Replay(puzzle, host, false); }

void StartAutomaticPlay(TPuzzle &puzzle, TGameHost &host)
{
    const int session = StartPlay(puzzle, host, TPlayState::AutomaticPlay);
    puzzle.SetReportDue(session);

    MoveDisks(puzzle, host, session, puzzle.Settings.StartPeg, puzzle.Settings.EndPeg, puzzle.Settings.NumberOfDisks);

    // The window closed under it: there is no one left to report to. A
    // game started under it has had the report already (StartPlay).
    if ((puzzle.Session() != session && puzzle.LastEnd() == TPlayEnd::Closing) || puzzle.ReportDue() != session)
        return;
    puzzle.SetReportDue(0);
    // Whatever else ended the session meanwhile (a stop, a restack, a
    // player's finish, a game of its own nested in it) counts as a stop.
    const bool ranToItsEnd = !puzzle.StopRequested(session);
    if (ranToItsEnd) {
        puzzle.EndPlay(TPlayEnd::Finished);
        host.PlayControlsChanged();
    }
    host.ShowInformation(ranToItsEnd ? ComputerFinishedText(puzzle.MoveCount(), puzzle.Settings.NumberOfDisks)
                                     : ComputerStoppedText(puzzle.MoveCount()));
    if (ranToItsEnd) {
        puzzle.EndReport();
        host.PlayControlsChanged();
    }
}

void MoveDisks(TPuzzle &puzzle, TGameHost &host, int session, int from, int to, int n)
{
    host.ProcessPendingEvents();
    if (puzzle.StopRequested(session))
        return;
    if (n == 1) {
        MoveAndCount(puzzle, host, {from, to, TMover::Computer}, {session, FewestMoves(puzzle.Settings.NumberOfDisks)});
    } else {
        const int t = ThirdPeg(from, to);
        MoveDisks(puzzle, host, session, from, t, n - 1);
        MoveDisks(puzzle, host, session, from, to, 1);
        MoveDisks(puzzle, host, session, t, to, n - 1);
    }
}

} // namespace Play
