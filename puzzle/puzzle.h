// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "disktype.h"
#include "gamesettings.h"
#include "movehistory.h"

// Where a game stands. Reporting is the moment after the computer's game
// ended, while its report is up: neither a game nor ready for the next one.
enum class TPlayState { Idle, AutomaticPlay, ManualPlay, Reporting };

// Why the last play ended.
enum class TPlayEnd {
    None,      // no play has ended yet
    Finished,  // the computer's solution ran to its end
    Won,       // the tower reached the ending peg by the player's moves
    Stopped,   // a stop command
    Restacked, // the tower was put back on the starting peg under it
    Closing,   // the window is closing
};

// The whole state of the game for the life of the program: the settings
// it is played with, the nine disk records and the play state.
class TPuzzle {
public:
    TGameSettings Settings;

    // The play state, read here and changed only by the rules below and
    // by the play rules (Play::) through them.
    TPlayState State() const { return PlayState; }
    // The next press of a peg button picks the source peg.
    bool AwaitingSource() const { return Awaiting; }
    // The peg picked by the first press of a pair.
    int SourcePeg() const { return Source; }
    // Moves made since the current game was started (outside a game too).
    int MoveCount() const { return Moves; }
    // Of the moves that stand in the manual game, those the computer made
    // for the player (a finish), and the moves taken back and not made
    // again: what the verdict tells of the game besides its count.
    int ComputerMoveCount() const { return MoveHistory.ByComputer(); }
    int TakenBackCount() const { return MoveHistory.TakenBack(); }
    // Index = size rank, 1 (smallest) to 9 (largest); index 0 is unused.
    const std::array<TDiskType, MaxNumberOfDisks + 1> &Disks() const { return DiskRecords; }

    // The first press of a pair picked `peg`.
    void PickSource(int peg);
    // The pair is over (a move, a refusal, a restack): the next press picks anew.
    void ClearSource() { Awaiting = true; }
    // A landed move counted.
    void CountMove() { ++Moves; }
    // A move taken back: the count goes down by one.
    void UncountMove() { Moves -= Moves > 0 ? 1 : 0; }
    // A new game: no moves yet.
    void ResetCount() { Moves = 0; }
    // The fewest moves that win the game from where it started: the
    // verdict measures the count against them.
    int Fewest() const { return FewestOfGame; }
    void SetFewest(int fewest) { FewestOfGame = fewest; }
    // The number the game's scrambled tower came from; nought for a game
    // started from the tower on the starting peg.
    int ScrambleNumber() const { return Scrambled; }
    void SetScrambleNumber(int number) { Scrambled = number; }
    // Disks 1..NumberOfDisks on the pegs `pegs` gives (index = disk), each
    // peg's disks stacked largest at the bottom; the rest out of play, and
    // so is a disk given no peg (nought, or a number no peg has).
    void PlacePosition(const std::array<int, MaxNumberOfDisks + 1> &pegs);

    // The tower back on the starting peg: disk 1 on top, the largest disk in
    // play on the base, the disks beyond NumberOfDisks out of play.
    void StackDisks();

    // Re-Initialize: the tower restacked, no source picked, the play idle.
    // A game in progress ends as a stop would end it.
    void Restack();

    // The top disk of a peg (1..3), or 0 when the peg is empty.
    int GetTopDiskOnSpindle(int peg) const;

    // The level a disk dropped on `peg` comes to rest at: one above the
    // smallest disk recorded there, or 1 on an empty peg; never above the
    // top level, however nested moves may have scrambled the stack.
    int DestinationLevel(int peg) const;

    // Records disk `disk` as resting on `peg` at `level`. A disk taken out
    // of play while it was in the air (fewer disks were chosen meanwhile)
    // stays out of play.
    void LandDisk(int disk, int peg, int level);
    // A whole move at once: the top disk of `from` lands on `to`. Returns
    // the disk, or 0 when `from` is empty. No legality check.
    int LandTopDisk(int from, int to);

    // A disk in the air. A move is decided once its disk leaves its peg:
    // from then on the records have the disk where it will rest, so that
    // whatever is asked while it flies (the next pair of presses, the next
    // best move, the finish) sees the position the player sees coming. It
    // stays in the air until its flight ends or a restack puts it back in
    // the tower.
    //
    // Disk `disk` leaves for `peg`, moved by `by`, recorded there one above
    // the smallest disk the peg will hold; returns that level, or nought for
    // a disk out of play or in the air already (it does not move). In manual
    // play a new move (the player's or the computer's) is written down in
    // the history as it leaves; a take-back or redo was, at rest, before.
    int TakeOff(int disk, int peg, TMover by = TMover::Player);
    // Its flight is over; it rests where it is recorded.
    void Touchdown(int disk);
    bool InTheAir(int disk) const { return disk >= 1 && disk <= MaxNumberOfDisks && Flying[disk]; }
    bool AnyInTheAir() const;
    // A move from `from` to `to` can only be made once a flight has ended:
    // the disk it takes is still in the air, or a disk in the air is bound
    // for `to` and would come to rest under the one this move puts there.
    bool MustWaitForLanding(int from, int to) const;

    // The moves of the manual game, to take back and make again. A new
    // play and a restack clear it.
    const TMoveHistory &History() const { return MoveHistory; }
    // At rest, with no disk in the air: the last move taken back from the
    // history, or the last one taken back made again; returns the move
    // that carries it (TMoveHistory::TakeBack, Redo), to be made at once.
    std::optional<THistoryMove> TakeBackLast() { return MoveHistory.TakeBack(); }
    std::optional<THistoryMove> RedoLast() { return MoveHistory.Redo(); }

    // Why a move by the two tops would be refused: None when it is legal.
    enum class TRefusal { None, NoSourceDisk, SameDisk, LargerOnSmaller };
    TRefusal CheckMove(int from, int to) const;
    bool CheckLegalMove(int from, int to) const { return CheckMove(from, to) == TRefusal::None; }
    // What the player is told of a refusal; empty for None.
    static std::string RefusalMessage(TRefusal why);

    // True when every disk in play stands on the ending peg, none of them
    // still in the air.
    bool AllDisksOnEndPeg() const;

    // A play session. Starting a play opens one (and ends the one before);
    // a stop, a restack, the game's own end and the window's closing end
    // it. Whatever was begun for a session, the solver's plan or its
    // report, goes on only while that session is open: a command nested in
    // a move sees its own session closed and unwinds.
    //
    // Opens a session of `mode` (AutomaticPlay or ManualPlay) and returns it.
    int OpenPlay(TPlayState mode);
    // Ends the open session, if any, for `why`. A finished automatic play
    // goes on to Reporting, anything else to Idle.
    void EndPlay(TPlayEnd why);
    // The report is closed: back to Idle.
    void EndReport();
    // The computer's game whose report is still to come, by its session;
    // nought when none. Its report goes before the next game's start.
    int ReportDue() const { return DueReport; }
    void SetReportDue(int session) { DueReport = session; }
    // The session now open, or the last one once it has ended.
    int Session() const { return SessionNumber; }
    // True once `session` has ended: the solver working for it unwinds.
    bool StopRequested(int session) const { return session != SessionNumber || !IsPlayModeActive(); }
    // Why the last session ended.
    TPlayEnd LastEnd() const { return End; }
    // A game is being played (automatic or manual).
    bool IsPlayModeActive() const
    {
        return PlayState == TPlayState::AutomaticPlay || PlayState == TPlayState::ManualPlay;
    }
    // A stop: the session open ends; play idle.
    void Stop() { EndPlay(TPlayEnd::Stopped); }

    // The computer finishes a manual game from where the disks stand: a
    // session of its own within the manual play, so that what it began
    // unwinds once it is over while the manual play goes on.
    //
    // Opens the finish and returns its session; manual play only.
    int OpenFinish();
    // The finish is over, stopped or at its end: the player plays on.
    void EndFinish();
    // The computer is finishing the manual game.
    bool Finishing() const { return FinishOn; }

    // The tower as stacked by the last restack. A move begun on an earlier
    // one is abandoned: its disk is back in the tower.
    int Stacking() const { return Stackings; }

    static bool IsValidPeg(int peg) { return peg >= 1 && peg <= PegCount; }

    // Whether a move may start or still stands: one rule for each reason,
    // each asked wherever that reason applies.
    //
    // Out of play: a disk beyond the tower's size neither leaves nor lands.
    bool InPlay(int disk) const { return disk >= 1 && disk <= Settings.NumberOfDisks && disk <= MaxNumberOfDisks; }
    // A disk in the air: it leaves again only once it has landed.
    bool MayTakeOff(int disk) const { return InPlay(disk) && !Flying[disk]; }
    // A finish running: the player's presses would upset it, so they wait
    // for the player's turn. Outside a game a press is the player's too.
    bool PlayerMayPress(int peg) const { return IsValidPeg(peg) && !FinishOn; }
    // The disks are the computer's while it plays or finishes: none is the
    // player's to take in hand.
    bool PlayerMayTake(int peg) const { return PlayerMayPress(peg) && PlayState != TPlayState::AutomaticPlay; }
    // The player's own game, and the player's turn in it: manual play with
    // no finish running. Its commands (the next move, a finish) wait for it.
    bool PlayersTurn() const { return PlayState == TPlayState::ManualPlay && !FinishOn; }
    // A restack since `stacking` (Stacking()): a move begun on the old
    // tower is void, its disk back in the tower.
    bool Restacked(int stacking) const { return Stackings != stacking; }

private:
    TPlayState PlayState = TPlayState::Idle;
    bool Awaiting = true;
    int Source = 0;
    int Moves = 0;
    std::array<bool, MaxNumberOfDisks + 1> Flying{};
    std::array<TDiskType, MaxNumberOfDisks + 1> DiskRecords{};
    int SessionNumber = 0;
    TPlayEnd End = TPlayEnd::None;
    int Stackings = 0;
    bool FinishOn = false;
    TMoveHistory MoveHistory;
    int FewestOfGame = 0;
    int DueReport = 0;
    int Scrambled = 0;
};
