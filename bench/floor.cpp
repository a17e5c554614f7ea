// SPDX-License-Identifier: GPL-3.0-or-later
//
// The floor: the least a Qt Widgets program can do for the game's animation.
// One opaque 65 x 21 widget in a window of the game's size moves 5 pixels a
// step; after each step it waits as the game does, sleeping in the event
// loop until the delay has passed (at delay 0, one pass of pending events).
// Takes SPINDREL_BENCH_PLAY "DELAY DISKS STEPS" as the game's probe does
// (the disks are ignored) and prints the same line.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "benchclock.h"

namespace {

class TBlock : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    }
};

void Animate(QWidget *block, int delay, long steps)
{
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    BenchClock::TReading reading(BenchClock::ServerPids());
    constexpr long warmUp = 5;
    int dx = 5;
    for (long step = 1; step <= warmUp + steps; ++step) {
        if (step == warmUp)
            reading.Start();
        if (block->x() + dx < 0 || block->x() + block->width() + dx > block->parentWidget()->width())
            dx = -dx;
        block->move(block->x() + dx, block->y());
        if (delay == 0) {
            QCoreApplication::processEvents();
            continue;
        }
        QElapsedTimer waited;
        waited.start();
        for (qint64 left = delay; left > 0; left = delay - waited.elapsed()) {
            wakeUp.start(int(left));
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    const BenchClock::TSpent spent = reading.Stop();
    std::printf("play steps=%ld cpu_ns=%lld server_ns=%lld wall_ns=%lld\n", steps, spent.CpuNs, spent.ServerNs,
                spent.WallNs);
    std::fflush(stdout);
    ::_exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int delay = 10, disks = 9;
    long steps = 100;
    if (const char *text = std::getenv("SPINDREL_BENCH_PLAY"))
        std::sscanf(text, "%d %d %ld", &delay, &disks, &steps);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(636, 435);
    auto *block = new TBlock(&window);
    block->setAttribute(Qt::WA_OpaquePaintEvent);
    block->setGeometry(0, 100, 65, 21);
    window.show();
    // Starts once the window is on screen, as the game's first step does.
    bool started = false;
    auto *poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (started || !window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        started = true;
        poll->stop();
        Animate(block, delay, steps);
    });
    poll->start(10);
    return QApplication::exec();
}
