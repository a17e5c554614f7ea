// SPDX-License-Identifier: GPL-3.0-or-later
//
// The in-process table on the offscreen platform: CPU while animating, the
// pacing of the animation, the speed at zero delay, start-up time and peak
// memory. Each figure is the median of several runs, with min and max. It
// cannot judge what drawing costs on a real display server (another backing
// store, no server); the X table does that.
#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <qpa/qplatformbackingstore.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "figure.h"
#include "offscreentable.h"
#include "tests/formparts.h"
#include "window/mainform.h"
#include "window/shape.h"

namespace {

// The process's CPU time, from the scheduler's own account in nanoseconds:
// getrusage() counts in whole scheduler ticks, too coarse for single steps.
double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Counts the 5-pixel steps of the disks and, where asked, the steps that
// reach the window: at once (its store shows the disk at its new place when
// the step returns) or with the board's next paint, before the next step.
class TStepCounter : public QObject {
public:
    explicit TStepCounter(TMainForm &form, bool countShown = false)
        : QObject(&BoardOf(form)), Form(form)
    {
        connect(&form, &TMainForm::DiskStepped, this, [this, countShown] {
            ++Steps;
            if (countShown)
                CountShown();
            if (OnStep)
                OnStep();
        });
        if (countShown) {
            for (int disk = 1; disk <= MaxNumberOfDisks; ++disk)
                Places[disk] = BoardOf(form).DiskRect(disk);
            BoardOf(form).installEventFilter(this);
        }
    }
    long Steps = 0;
    long Shown = 0;
    std::function<void()> OnStep;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && Waiting) {
            Waiting = false;
            ++Shown;
        }
        return false;
    }

private:
    void CountShown()
    {
        // A step not painted before this one never reached the window.
        Waiting = false;
        const TBoard &board = BoardOf(Form);
        for (int disk = 1; disk <= MaxNumberOfDisks; ++disk) {
            const QRect place = board.DiskRect(disk);
            if (place == Places[disk])
                continue;
            Places[disk] = place;
            if (ShownAt(*board.DiskShapes[disk]))
                ++Shown;
            else
                Waiting = true;
        }
    }

    // The disk's outline at its top left corner and its fill in its middle,
    // in the window's store.
    bool ShownAt(const TShape &disk) const
    {
        const QImage store = Form.backingStore()->handle()->toImage();
        const qreal ratio = store.devicePixelRatio();
        const QPoint corner = BoardOf(Form).mapTo(&Form, disk.Rect().topLeft());
        const QPoint middle = BoardOf(Form).mapTo(&Form, disk.Rect().center());
        auto at = [&](QPoint p) { return store.pixel(QPointF(p * ratio).toPoint()) & 0xffffff; };
        return at(corner) == (disk.PenColor().rgb() & 0xffffff) && at(middle) == (disk.FillColor().rgb() & 0xffffff);
    }

    TMainForm &Form;
    std::array<QRect, MaxNumberOfDisks + 1> Places{};
    bool Waiting = false;
};

// Confirms every message box as soon as it shows, without polling: a
// polling timer would wake the process and spoil the CPU figure.
class TBoxAnswerer : public QObject {
public:
    TBoxAnswerer() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
        return false;
    }
};

// A shown main window with the given game, its end-of-game box answered.
struct TGame {
    TMainForm Form;
    TBoxAnswerer Answerer;

    TGame(int disks, int delay)
    {
        Form.show();
        Form.Game().Settings.NumberOfDisks = disks;
        Form.Game().Settings.TimeDelay = delay;
        Form.SettingsChanged();
    }
};

// The game's share of one core while it animates.
double CpuShareWhileAnimating(int seconds)
{
    TGame game(9, 10);
    double cpu0 = 0, cpu1 = 0;
    QElapsedTimer wall;
    qint64 wallMs = 0;
    QTimer::singleShot(seconds * 1000, &game.Form, [&] {
        cpu1 = CpuSeconds();
        wallMs = wall.elapsed();
        game.Form.close();
    });
    cpu0 = CpuSeconds();
    wall.start();
    BoardOf(game.Form).AutomaticPlayButton->click();
    const double wallSeconds = double(wallMs) / 1000.0;
    return 100.0 * (cpu1 - cpu0) / wallSeconds;
}

double PacingRatio(int delay, long steps)
{
    TGame game(9, delay);
    TStepCounter counter(game.Form);
    constexpr long warmUp = 5;
    QElapsedTimer clock;
    double meanMs = 0;
    counter.OnStep = [&] {
        if (counter.Steps == warmUp) {
            clock.start();
        } else if (counter.Steps == warmUp + steps) {
            meanMs = double(clock.nsecsElapsed()) / 1e6 / double(steps);
            game.Form.close();
        }
    };
    BoardOf(game.Form).AutomaticPlayButton->click();
    return meanMs / delay;
}

// CPU per 5-pixel step of a game at `delay`, in microseconds.
double GameCpuPerStep(int delay, long steps)
{
    TGame game(9, delay);
    TStepCounter counter(game.Form);
    constexpr long warmUp = 5;
    double cpu0 = 0, perStep = 0;
    counter.OnStep = [&] {
        if (counter.Steps == warmUp) {
            cpu0 = CpuSeconds();
        } else if (counter.Steps == warmUp + steps) {
            perStep = (CpuSeconds() - cpu0) / double(steps) * 1e6;
            game.Form.close();
        }
    };
    BoardOf(game.Form).AutomaticPlayButton->click();
    return perStep;
}

// The floor: the least a Qt program can do for the same animation, one
// widget moved 5 pixels by a precise timer every `delay` milliseconds.
double FloorCpuPerStep(int delay, long steps)
{
    QWidget window;
    window.resize(636, 435);
    auto *disk = new QWidget(&window);
    disk->setAutoFillBackground(true);
    disk->setGeometry(0, 100, 180, 21);
    window.show();
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(delay);
    constexpr long warmUp = 5;
    long done = 0;
    double cpu0 = 0, perStep = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        disk->move((disk->x() + 5) % 400, disk->y());
        ++done;
        if (done == warmUp) {
            cpu0 = CpuSeconds();
        } else if (done == warmUp + steps) {
            perStep = (CpuSeconds() - cpu0) / double(steps) * 1e6;
            loop.quit();
        }
    });
    timer.start();
    loop.exec();
    return perStep;
}

struct TZeroDelay {
    double Seconds;
    double StepsPerSecond;
    double ShownPerStep;
};

TZeroDelay ZeroDelayGame()
{
    TGame game(9, 0);
    TStepCounter counter(game.Form, true);
    QElapsedTimer clock;
    clock.start();
    BoardOf(game.Form).AutomaticPlayButton->click();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    return {seconds, double(counter.Steps) / seconds, double(counter.Shown) / double(counter.Steps)};
}

double MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Runs a probed program and returns the number it reports under `key`.
double RunProbe(const QString &program, const char *probe, const char *key)
{
    QTemporaryDir runtime; // a private runtime folder: no other copy is found
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("SPINDREL_BENCH_PROBE", probe);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    environment.insert("SPINDREL_BENCH_T0", QString::number(MonotonicMs(), 'f', 3));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished(120000))
        return -1;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key)) + 1).toDouble();
    return -1;
}

void PrintRow(const char *name, const TFigure &figure, const char *unit, const char *target, int met)
{
    std::printf("| %-40s | %10.3f | %10.3f | %10.3f | %-6s | %-10s | %-4s |\n", name, figure.Median(), figure.Min(),
                figure.Max(), unit, target, met < 0 ? "-" : met ? "yes" : "NO");
}

template <typename F> TFigure Repeat(int runs, F measure)
{
    TFigure figure;
    for (int i = 0; i < runs; ++i)
        figure.Runs.push_back(measure());
    return figure;
}

} // namespace

int RunOffscreenTable(int argc, char **argv, bool quick)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns of every window's size hints it ignores.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            previous(type, context, message);
    });
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString here = QCoreApplication::applicationDirPath();

    std::printf("\n## In process, on the %s platform\n\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);

    const int runs = quick ? 1 : 3;
    TFigure cpu;
    for (int i = 0; i < runs; ++i)
        cpu.Runs.push_back(CpuShareWhileAnimating(quick ? 3 : 20));
    // CPU per step against the floor, measured in turns.
    std::vector<std::pair<int, TFigure>> stepCost;
    for (int delay : {1, 10, 100}) {
        const long steps = delay == 100 ? (quick ? 10 : 40) : delay == 10 ? (quick ? 50 : 300) : (quick ? 200 : 1000);
        TFigure ratio;
        for (int i = 0; i < runs; ++i)
            ratio.Runs.push_back(GameCpuPerStep(delay, steps) / FloorCpuPerStep(delay, steps));
        stepCost.emplace_back(delay, ratio);
    }
    const TFigure pace1 = Repeat(runs, [&] { return PacingRatio(1, quick ? 200 : 1000); });
    const TFigure pace10 = Repeat(runs, [&] { return PacingRatio(10, quick ? 50 : 300); });
    const TFigure pace100 = Repeat(runs, [&] { return PacingRatio(100, quick ? 10 : 40); });
    TFigure zeroSeconds, zeroSteps, zeroShown;
    for (int i = 0; i < runs; ++i) {
        const TZeroDelay z = ZeroDelayGame();
        zeroSeconds.Runs.push_back(z.Seconds);
        zeroSteps.Runs.push_back(z.StepsPerSecond);
        zeroShown.Runs.push_back(z.ShownPerStep);
    }
    // Start-up in pairs, game and baseline back to back, the order switching
    // every pair (ABBA), so that drift and busy moments of the machine fall
    // on both alike; the verdict is the median of the pairs' ratios, with
    // their spread beside it.
    const int pairs = quick ? 5 : 31;
    const QString game = here + "/spindrel_probe";
    const QString baseline = here + "/baseline_probe";
    TFigure startGame, startBase, startRatio, memGame, memBase;
    for (int i = 0; i < pairs; ++i) {
        double g = 0, b = 0;
        if (i % 2 == 0) {
            g = RunProbe(game, "startup", "startup_ms");
            b = RunProbe(baseline, "startup", "startup_ms");
        } else {
            b = RunProbe(baseline, "startup", "startup_ms");
            g = RunProbe(game, "startup", "startup_ms");
        }
        startGame.Runs.push_back(g);
        startBase.Runs.push_back(b);
        startRatio.Runs.push_back(g / b);
    }
    const int probeRuns = quick ? 3 : 11;
    for (int i = 0; i < probeRuns; ++i) {
        memGame.Runs.push_back(RunProbe(game, "memory", "peak_kib") / 1024.0);
        memBase.Runs.push_back(RunProbe(baseline, "memory", "peak_kib") / 1024.0);
    }
    const TFigure memRatio{{memGame.Median() / memBase.Median()}};

    std::printf("| %-40s | %10s | %10s | %10s | %-6s | %-10s | %-4s |\n", "figure", "median", "min", "max", "unit",
                "target", "met");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(42, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(12, '-').c_str(), std::string(8, '-').c_str(),
                std::string(12, '-').c_str(), std::string(6, '-').c_str());
    PrintRow("CPU while animating (9 disks, delay 10)", cpu, "%", "<= 3", cpu.Median() <= 3.0);
    for (const auto &[delay, ratio] : stepCost) {
        const std::string name = "CPU per step / floor at delay " + std::to_string(delay);
        PrintRow(name.c_str(), ratio, "ratio", "<= 1.1", ratio.Median() <= 1.1);
    }
    PrintRow("step time / delay at delay 1", pace1, "ratio", ">= 1", -1);
    PrintRow("step time / delay at delay 10", pace10, "ratio", "<= 1.05", pace10.Median() <= 1.05);
    PrintRow("step time / delay at delay 100", pace100, "ratio", "<= 1.05", pace100.Median() <= 1.05);
    PrintRow("9-disk game at delay 0", zeroSeconds, "s", "report", -1);
    PrintRow("steps per second at delay 0", zeroSteps, "1/s", "report", -1);
    PrintRow("steps on screen, share at delay 0", zeroShown, "ratio", "1", zeroShown.Min() >= 1.0);
    PrintRow("start-up to first window: game", startGame, "ms", "report", -1);
    PrintRow("start-up to first window: baseline", startBase, "ms", "report", -1);
    PrintRow("start-up, game / baseline", startRatio, "ratio", "<= 1.2", startRatio.Median() <= 1.2);
    PrintRow("peak memory after a 3-disk game: game", memGame, "MiB", "report", -1);
    PrintRow("peak memory: baseline", memBase, "MiB", "report", -1);
    PrintRow("peak memory, game / baseline", memRatio, "ratio", "<= 1.2", memRatio.Median() <= 1.2);
    std::printf("\nRuns: %d of each in-process figure, %d start-up pairs, %d of each memory figure.\n", runs, pairs,
                probeRuns);
    return 0;
}
