// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "gamehost.h"
#include "puzzle.h"
#include "shortestsolution.h"

// The two play modes: the commands of the play buttons and the solver.
// They change the puzzle and ask the host for everything on screen.
namespace Play {

// "Start Manual Play"
void StartManualPlay(TPuzzle &puzzle, TGameHost &host);
// Manual play from the scrambled tower of `number` (Scramble::Pegs): the
// fewest moves are counted from there.
void StartScrambledPlay(TPuzzle &puzzle, TGameHost &host, int number);
// A press of peg button `peg` (1..3): the first press picks the source,
// the second moves a disk there if the rules allow it. The second press
// ends the pair: a press while its disk is still in the air begins the
// next one.
void PressPegButton(TPuzzle &puzzle, TGameHost &host, int peg);
// A whole pair in one gesture (a disk dragged from `from` and let go over
// `to`): the two presses of a pair, by the same rules, whatever a single
// press had picked before.
void MovePair(TPuzzle &puzzle, TGameHost &host, int from, int to);
// Both "Stop" buttons: ask the solver to stop and return the controls to idle.
void Stop(TPuzzle &puzzle, TGameHost &host);
// True when the tower stands on the ending peg; then also returns to idle.
bool CheckGameOver(TPuzzle &puzzle, TGameHost &host);

// The fewest moves that carry the tower from where its disks stand to the
// ending peg, the first being the next best move.
std::vector<TSolutionMove> RestOfTheGame(const TPuzzle &puzzle);
// "Finish from here": in manual play the computer makes the fewest moves
// from where the disks stand to the ending peg, counting on from the
// player's count, and the game ends as the player's own would. A stop ends
// only the finish: the player plays on from where the disks then stand.
// Nothing happens outside manual play, or while a finish is on. True when
// the finish was stopped and the same game goes on.
bool FinishFromHere(TPuzzle &puzzle, TGameHost &host);

// Takes back the last move of the manual game (the computer's moves of a
// finish included), carried back as any move is and counted down; or makes
// again the last move taken back. Asked at rest, with no disk in the air:
// the history pops the move and its disk leaves at once. Only in manual
// play, never while the computer finishes; after a new move nothing taken
// back can be made again. False when there is nothing to take back or make
// again.
bool TakeBackMove(TPuzzle &puzzle, TGameHost &host);
bool RedoMove(TPuzzle &puzzle, TGameHost &host);

// "Start Automatic Play": solves the puzzle with animated moves and reports.
void StartAutomaticPlay(TPuzzle &puzzle, TGameHost &host);
// The classic recursion for the play `session`; it unwinds at its next
// entry once that session has ended.
void MoveDisks(TPuzzle &puzzle, TGameHost &host, int session, int from, int to, int n);

std::string MovesCaption(int moveCount);
// The counter's caption with `count` in place of the number; the board shows
// it with no number before its first game.
std::string MovesCaption(const std::string &count);
std::string CongratulationText(int moveCount, int numberOfDisks);
// The box of a won manual game in which the computer made `computerMoves`
// of the moves (a finish).
std::string SharedWinText(int moveCount, int computerMoves, int numberOfDisks);
std::string ComputerFinishedText(int moveCount, int numberOfDisks);
std::string ComputerStoppedText(int moveCount);
// The fewest moves for a tower of `numberOfDisks`, beside the counter.
std::string FewestMovesCaption(int numberOfDisks);
// The same for a game whose fewest moves are `fewest`.
std::string FewestCaption(int fewest);
// How a won manual game compares with its fewest moves, saying how many of
// its moves the computer made when it finished the game, with `seconds`
// from 0 how long it took, and how many moves were taken back: a game with
// moves taken back is never "the fewest possible".
std::string FewestVerdictText(int moveCount, int computerMoves, int fewest, int seconds = -1, int takenBack = 0);
// A time as a clock shows it: "1:07", "1:02:07" from an hour on.
std::string DurationText(int seconds);
// The game's clock under the fewest moves: "Time: 1:07".
std::string ClockCaption(int seconds);
// The scrambled tower's number in the status bar: "Scramble 4127".
std::string ScrambleCaption(int number);
// 2^n - 1.
int FewestMoves(int numberOfDisks);

} // namespace Play
