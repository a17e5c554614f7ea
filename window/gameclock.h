// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "puzzle/playclock.h"

class QLabel;
class TCommandRunner;

// The clock of a manual game, in its label under the fewest moves
// ("Time: 1:07"). It reads the runner's millisecond counter, or a test's
// own clock through it; a timer on the same clock brings the caption up to
// the second while it runs, and so does any call of Refresh. It counts while the window is
// open for play, a box or dialog up or not, and stands still while the
// window is minimised.
//
// It never speaks. A label whose caption changes every second must not be
// heard doing so: the label carries an accessible name of its own, which
// changes only with Describe, when a move or a change of play is described.
class TGameClock : public QObject {
public:
    // Its object name is "GameClock", a child of `label`.
    TGameClock(QLabel &label, const TCommandRunner &runner);

    // A new game: not started, "Time: 0:00".
    void Reset();
    // The first move: it runs from now. Nothing once it runs or has stopped.
    void Start();
    // The game is over: the time stays.
    void Stop();
    // Whole seconds counted.
    int Seconds() const;
    // Its caption at the present time.
    QString Caption() const;
    // The label shows the present time.
    void Refresh();
    // A screen reader finds the present time under the label's name.
    void Describe();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The next refresh, at the next whole second, while it runs.
    void Schedule();

    QLabel &Label;
    const TCommandRunner &Runner;
    TPlayClock Clock;
    QTimer Tick;
};
