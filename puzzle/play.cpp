// SPDX-License-Identifier: GPL-3.0-or-later
#include "play.h"

#include "translation.h"

namespace Play {

using Translation::Arg;
using Translation::Translate;

namespace {

void SwitchTo(TPuzzle &puzzle, TGameHost &host, TPlayState state)
{
    puzzle.SetPlayState(state);
    host.PlayControlsChanged();
}

void CountMove(TPuzzle &puzzle, TGameHost &host)
{
    puzzle.MoveCount += 1;
    if (puzzle.IsPlayModeActive())
        host.SetMovesCaption(MovesCaption(puzzle.MoveCount));
}

void ResetCounter(TPuzzle &puzzle, TGameHost &host)
{
    puzzle.MoveCount = 0;
    host.SetMovesCaption(MovesCaption(0));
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
    host.ReInitialize();
    SwitchTo(puzzle, host, TPlayState::ManualPlay);
    ResetCounter(puzzle, host);
    puzzle.AwaitingSource = true;
}

void PressPegButton(TPuzzle &puzzle, TGameHost &host, int peg)
{
    if (!TPuzzle::IsValidPeg(peg))
        return;
    if (puzzle.AwaitingSource) {
        puzzle.SourcePeg = peg;
        puzzle.AwaitingSource = false;
        return;
    }
    if (puzzle.CheckLegalMove(puzzle.SourcePeg, peg)) {
        host.MoveADisk(puzzle.SourcePeg, peg);
        CountMove(puzzle, host);
        if (CheckGameOver(puzzle, host))
            host.ShowInformation(CongratulationText(puzzle.MoveCount, puzzle.NumberOfDisks));
    } else {
        host.ShowError(puzzle.IllegalMoveMessage);
    }
    puzzle.AwaitingSource = true;
}

void Stop(TPuzzle &puzzle, TGameHost &host)
{
    puzzle.Stop();
    host.PlayControlsChanged();
}

bool CheckGameOver(TPuzzle &puzzle, TGameHost &host)
{
    if (!puzzle.AllDisksOnEndPeg())
        return false;
    SwitchTo(puzzle, host, TPlayState::Idle);
    return true;
}

void StartAutomaticPlay(TPuzzle &puzzle, TGameHost &host)
{
    host.ReInitialize();
    puzzle.StopRequested = false;
    puzzle.Interrupted = false;
    SwitchTo(puzzle, host, TPlayState::AutomaticPlay);
    ResetCounter(puzzle, host);

    MoveDisks(puzzle, host, puzzle.StartPeg, puzzle.EndPeg, puzzle.NumberOfDisks);

    // Whatever ended the play meanwhile (a stop, a restack, a nested game of
    // its own) counts as an interruption.
    const bool ranToItsEnd = puzzle.State == TPlayState::AutomaticPlay && !puzzle.Interrupted;
    if (puzzle.State == TPlayState::AutomaticPlay)
        SwitchTo(puzzle, host, TPlayState::Reporting);
    host.ShowInformation(ranToItsEnd ? ComputerFinishedText(puzzle.MoveCount, puzzle.NumberOfDisks)
                                     : ComputerStoppedText(puzzle.MoveCount));
    SwitchTo(puzzle, host, TPlayState::Idle);
}

void MoveDisks(TPuzzle &puzzle, TGameHost &host, int from, int to, int n)
{
    host.ProcessPendingEvents();
    if (puzzle.StopRequested)
        return;
    if (n == 1) {
        host.MoveADisk(from, to);
        CountMove(puzzle, host);
    } else {
        const int t = CalculateTemporaryPegNumber(from, to);
        MoveDisks(puzzle, host, from, t, n - 1);
        MoveDisks(puzzle, host, from, to, 1);
        MoveDisks(puzzle, host, t, to, n - 1);
    }
}

int CalculateTemporaryPegNumber(int a, int b)
{
    switch (a + b) {
    case 3: return 3;
    case 4: return 2;
    default: return 1;
    }
}

} // namespace Play
