// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameclock.h"

#include <QEvent>
#include <QLabel>

#include "commandrunner.h"
#include "puzzle/play.h"

TGameClock::TGameClock(QLabel &label, const TCommandRunner &runner) : QObject(&label), Label(label), Runner(runner)
{
    setObjectName(QStringLiteral("GameClock"));
    connect(&Tick, &QTimer::timeout, this, [this] { Refresh(); });
    // The window's minimised state: only the window itself hears of it.
    if (QWidget *window = label.window(); window != &label)
        window->installEventFilter(this);
    Refresh();
    Describe();
}

void TGameClock::Reset()
{
    Clock.Reset();
    Refresh();
    Describe();
}

void TGameClock::Start()
{
    Clock.Start(Runner.Now());
    Refresh();
}

void TGameClock::Stop()
{
    Clock.Stop(Runner.Now());
    Refresh();
}

int TGameClock::Seconds() const { return Clock.Seconds(Runner.Now()); }

QString TGameClock::Caption() const { return QString::fromStdString(Play::ClockCaption(Seconds())); }

void TGameClock::Refresh()
{
    const QString caption = Caption();
    if (Label.text() != caption) {
        Label.setText(caption);
        Label.adjustSize();
    }
    Schedule();
}

void TGameClock::Describe()
{
    const QString caption = Caption();
    if (Label.accessibleName() != caption)
        Label.setAccessibleName(caption);
}

void TGameClock::Schedule()
{
    if (!Clock.Running()) {
        Runner.StopTimer(Tick);
        return;
    }
    // Just past the next whole second, so that the caption shows it.
    Runner.StartTimer(Tick, int(1000 - Clock.Elapsed(Runner.Now()) % 1000) + 5);
}

bool TGameClock::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the label's window alone, a widget. The caption needs
    // nothing: the time stands still from here, or goes on from where it
    // stood, and the timer still due brings the next second.
    if (event->type() == QEvent::WindowStateChange)
        Clock.SetHidden(static_cast<QWidget *>(watched)->isMinimized(), Runner.Now());
    return QObject::eventFilter(watched, event);
}
