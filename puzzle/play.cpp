// SPDX-License-Identifier: GPL-3.0-or-later
#include "play.h"

#include "translation.h"

namespace Play {

using Translation::Arg;
using Translation::Translate;

namespace {

// Opens a play session of `mode` and shows its counter at 0.
int StartPlay(TPuzzle &puzzle, TGameHost &host, TPlayState mode)
{
    host.ReInitialize();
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

// Moves the top disk of `from` to `to` and counts it if it landed. The
// solver passes its run, the player none.
bool MoveAndCount(TPuzzle &puzzle, TGameHost &host, int from, int to, const TSolverRun &run = {})
{
    const bool inPlay = puzzle.IsPlayModeActive();
    const TMoveResult result = host.MoveADisk(from, to);
    if (!result.Landed())
        return false;
    const bool bySolver = run.Session >= 0;
    // The computer's moves in the player's game (a finish) are told apart in
    // the verdict.
    puzzle.CountMove(bySolver && puzzle.State() == TPlayState::ManualPlay);
    const bool last = bySolver && (puzzle.StopRequested(run.Session) || puzzle.MoveCount() == run.Total);
    // The counter's caption changes only while a play is on; outside one
    // the count goes on unseen.
    host.MoveCounted({result.Disk, from, to, puzzle.MoveCount(), inPlay, bySolver, puzzle.IsPlayModeActive(), last,
                      run.Total},
                     MovesCaption(puzzle.MoveCount()));
    return true;
}

// The player's game is won: how it compares with the fewest moves, then
// the congratulation.
void ReportWin(TPuzzle &puzzle, TGameHost &host, bool manualPlay)
{
    if (manualPlay)
        host.ShowVerdict(
            FewestVerdictText(puzzle.MoveCount(), puzzle.ComputerMoveCount(), puzzle.Settings.NumberOfDisks));
    host.ShowInformation(CongratulationText(puzzle.MoveCount(), puzzle.Settings.NumberOfDisks));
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

std::string FewestMovesCaption(int numberOfDisks)
{
    //: Under the move counter: the fewest moves that carry the tower (7 for 3 disks). Keep it
    //: as short as the counter's caption.
    return Arg(Translate("Play", "Fewest: %1"), {FewestMoves(numberOfDisks)});
}

std::string FewestVerdictText(int moveCount, int computerMoves, int numberOfDisks)
{
    const int fewest = FewestMoves(numberOfDisks);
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
    if (MoveAndCount(puzzle, host, from, to) && CheckGameOver(puzzle, host))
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
        if (rest.empty() || !MoveAndCount(puzzle, host, rest.front().From, rest.front().To, run))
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

void StartAutomaticPlay(TPuzzle &puzzle, TGameHost &host)
{
    const int session = StartPlay(puzzle, host, TPlayState::AutomaticPlay);

    MoveDisks(puzzle, host, session, puzzle.Settings.StartPeg, puzzle.Settings.EndPeg, puzzle.Settings.NumberOfDisks);

    // The window closed under it: there is no one left to report to.
    if (puzzle.Session() != session && puzzle.LastEnd() == TPlayEnd::Closing)
        return;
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
        MoveAndCount(puzzle, host, from, to, {session, FewestMoves(puzzle.Settings.NumberOfDisks)});
    } else {
        const int t = ThirdPeg(from, to);
        MoveDisks(puzzle, host, session, from, t, n - 1);
        MoveDisks(puzzle, host, session, from, to, 1);
        MoveDisks(puzzle, host, session, t, to, n - 1);
    }
}

} // namespace Play
