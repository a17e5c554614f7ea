// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include <QString>

#include "speechpace.h"

class TAnnouncer;
class TBoard;
class TCommandRunner;
class TPuzzle;
struct TCountedMove;

// What a screen reader hears of the board, and when. Every announcement
// goes through here; the computer's moves are heard at the pace a voice
// keeps; and what a screen reader reads of the board itself is brought up
// to date only when a move is heard or the play changes, never while a
// disk flies. The words are the presenter's.
class TBoardVoice {
public:
    TBoardVoice(TBoard &board, TAnnouncer &announcer, const TCommandRunner &runner);

    // Where a line for the status bar goes.
    void SetStatusLine(std::function<void(const QString &)> show) { StatusLine = std::move(show); }

    void Say(const QString &text);
    // Said and shown in the status bar.
    void Tell(const QString &text);
    // Shown in the status bar only.
    void Show(const QString &text);
    // Why a command does nothing, told as Tell does; the same refusal again,
    // with nothing said between and no new key (a key held down repeats),
    // is shown but not said again.
    void Refuse(const QString &text);
    // A key came that is no auto-repeat: the next refusal is said.
    void NewKey() { LastRefusal.clear(); }
    // The board, the disks and the counter described afresh: the play
    // changed.
    void Describe(const TPuzzle &puzzle);
    // A game started with the counter at `caption`: described, its count
    // and fewest moves said, and its first move heard whatever was said
    // before.
    void GameStarted(const TPuzzle &puzzle, const std::string &caption, const std::string &fewest);
    // The computer begins to finish the game: its first move is heard at once.
    void FinishBegins() { Pace.Restart(); }
    // A landed move, counted; `caption` is the counter's.
    void MoveCounted(const TPuzzle &puzzle, const TCountedMove &move, const std::string &caption);

private:
    TBoard &Board;
    TAnnouncer &Announcer;
    const TCommandRunner &Runner;
    TSpeechPace Pace;
    std::function<void(const QString &)> StatusLine;
    // The refusal said last, while nothing else has been said since and no
    // new key has come; empty when none.
    QString LastRefusal;
};
