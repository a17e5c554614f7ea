// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardvoice.h"

#include "announcer.h"
#include "board.h"
#include "commandrunner.h"
#include "puzzle/boarddescription.h"
#include "puzzle/gamehost.h"
#include "puzzle/play.h"

namespace {

QString FromStd(const std::string &text) { return QString::fromStdString(text); }

} // namespace

TBoardVoice::TBoardVoice(TBoard &board, TAnnouncer &announcer, const TCommandRunner &runner)
    : Board(board), Announcer(announcer), Runner(runner)
{
}

void TBoardVoice::Say(const QString &text)
{
    LastRefusal.clear();
    Announcer.Announce(text);
    Pace.Said(Runner.Now(), int(text.size()));
}

void TBoardVoice::Show(const QString &text)
{
    if (StatusLine)
        StatusLine(text);
}

void TBoardVoice::Tell(const QString &text)
{
    Show(text);
    Say(text);
}

void TBoardVoice::Refuse(const QString &text)
{
    // Held down, a key repeats many times a second: one refusal is enough.
    if (text == LastRefusal)
        return Show(text);
    Tell(text);
    LastRefusal = text;
}

void TBoardVoice::Describe(const TPuzzle &puzzle) { Board.Describe(puzzle); }

void TBoardVoice::GameStarted(const TPuzzle &puzzle, const std::string &caption, const std::string &fewest)
{
    Describe(puzzle);
    // The count and the fewest moves when a game starts; the first move is
    // heard all the same. A scrambled tower is heard in full.
    if (puzzle.ScrambleNumber() != 0)
        Say(FromStd(DescribeScrambledStart(puzzle, Play::ScrambleCaption(puzzle.ScrambleNumber()), caption, fewest)));
    else
        Say(FromStd(DescribeGameStart(caption, fewest)));
    Pace.Restart();
}

void TBoardVoice::MoveCounted(const TPuzzle &puzzle, const TCountedMove &move, const std::string &caption)
{
    // The player hears every move of a game. The solver's are heard at a
    // pace a voice keeps: the first and the last of its game (the one that
    // lands after a stop too) in full, and between them progress alone, as
    // the moves a voice keeps pace with would otherwise be the same disk's,
    // again and again.
    if (move.BySolver) {
        if (move.LastOfPlay || Pace.Fresh()) {
            Board.Describe(puzzle, false);
            Say(FromStd(DescribeProgress(move.Disk, move.From, move.To, move.Count, move.Total)));
        } else if (Pace.MaySpeak(Runner.Now())) {
            Board.Describe(puzzle, false);
            Say(FromStd(DescribeProgressCount(move.Count, move.Total)));
        }
        return;
    }
    Describe(puzzle);
    if (!move.InPlay)
        return;
    if (move.By == TMover::TakeBack)
        Say(FromStd(DescribeTakeBack(move.Disk, move.From, move.To, caption)));
    else if (move.By == TMover::Redo)
        Say(FromStd(DescribeRedo(move.Disk, move.From, move.To, caption)));
    else
        Say(FromStd(DescribeMove(move.Disk, move.From, move.To, caption)));
}
