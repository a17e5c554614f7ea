// SPDX-License-Identifier: GPL-3.0-or-later
//
// Measures what the game costs where players play: on a real X server, the
// game program itself (a probe preloaded into it starts an automatic game
// with a click), against a floor program that moves one widget the same
// number of steps on the same server, runs interleaved. Then, in a process
// of its own, the in-process table on the offscreen platform.
//
// Then the same under Wayland compositors started headless for the run
// (weston, and GNOME's mutter where it starts), against the floor there and
// against the same program on the X server.
//
// Usage: spindrel_bench [--quick] [--game PROGRAM] [--base PROGRAM [--base-name NAME]]
//   --game  measures PROGRAM rather than this tree's game (the tables of
//           an older build, say).
//   --base  also prints paired ratios of this tree's game against PROGRAM,
//           another build of the game (make bench BASE=<commit> builds one).
//
// With no DISPLAY set it starts its own Xvfb.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "benchservers.h"
#include "figure.h"
#include "offscreentable.h"

namespace {

// One measured stretch of animation, as a probe reports it.
struct TPlay {
    long Steps = 0;
    double CpuNs = 0;
    double ServerNs = 0;
    double WallNs = 0;
    double CpuPerStepUs() const { return CpuNs / double(Steps) / 1000.0; }
    double ServerPerStepUs() const { return ServerNs / double(Steps) / 1000.0; }
    double BothPerStepUs() const { return CpuPerStepUs() + ServerPerStepUs(); }
    double Seconds() const { return WallNs / 1e9; }
};

struct TSetting {
    int Delay;
    int Disks;
    long Steps; // 0: the whole game
};

// Where the programs measured show their windows.
struct TDisplay {
    bool Wayland = false;
    QString Address; // DISPLAY, or the compositor's socket for WAYLAND_DISPLAY
    QString Pids;    // the server and its compositor, whose CPU is read beside the program's
    int Cpu = -1;    // the one CPU the programs run on, or -1
};

class TBench {
public:
    TBench(QString here, const TDisplay &display)
        : Here(std::move(here)), Server(display)
    {
    }

    // The game program given, started with the play probe preloaded.
    TPlay Game(const QString &program, const TSetting &setting, const BenchServers::TBus *accessibility = nullptr)
    {
        return Run(program, true, setting, accessibility);
    }
    TPlay Floor(const TSetting &setting) { return Run(Here + "/floor_probe", false, setting, nullptr); }

private:
    TPlay Run(const QString &program, bool preload, const TSetting &setting, const BenchServers::TBus *bus)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const TPlay play = RunOnce(program, preload, setting, bus);
            if (play.Steps > 0)
                return play;
        }
        std::fprintf(stderr, "spindrel_bench: %s reported nothing three times\n", qPrintable(program));
        std::exit(1);
    }

    TPlay RunOnce(const QString &program, bool preload, const TSetting &setting, const BenchServers::TBus *bus)
    {
        QTemporaryDir runtime; // a private runtime folder: no other copy is found
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        if (Server.Wayland) {
            environment.remove("DISPLAY");
            environment.insert("WAYLAND_DISPLAY", Server.Address);
            environment.insert("QT_QPA_PLATFORM", "wayland");
        } else {
            environment.remove("WAYLAND_DISPLAY");
            environment.insert("DISPLAY", Server.Address);
            environment.insert("QT_QPA_PLATFORM", "xcb");
        }
        environment.insert("SPINDREL_BENCH_SERVER_PID", Server.Pids);
        environment.insert("SPINDREL_BENCH_PLAY",
                           QStringLiteral("%1 %2 %3").arg(setting.Delay).arg(setting.Disks).arg(setting.Steps));
        environment.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        environment.remove("QT_ACCESSIBILITY");
        if (bus) {
            environment.insert("DBUS_SESSION_BUS_ADDRESS", bus->Address);
            environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        } else {
            // No bus at all: nothing to ask whether a screen reader runs.
            environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/spindrel-bench");
        }
        if (preload)
            environment.insert("LD_PRELOAD", Here + "/libspindrel_playprobe.so");
        QProcess process;
        process.setProcessEnvironment(environment);
        const int cpu = Server.Cpu;
        process.setChildProcessModifier([cpu] { BenchServers::PinToCpu(cpu); });
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        // Only a hung program reaches this limit.
        if (!process.waitForFinished(600000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        TPlay play;
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            if (!line.startsWith("play "))
                continue;
            long long steps = 0, cpu = 0, server = 0, wall = 0;
            if (std::sscanf(line.constData(), "play steps=%lld cpu_ns=%lld server_ns=%lld wall_ns=%lld", &steps, &cpu,
                            &server, &wall)
                == 4)
                play = {long(steps), double(cpu), double(server), double(wall)};
        }
        return play;
    }

    QString Here;
    TDisplay Server;
};

void PrintHeader()
{
    std::printf("| %-54s | %9s | %9s | %9s | %-8s | %-7s |\n", "figure", "median", "min", "max", "target", "met");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(56, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str(), std::string(10, '-').c_str(),
                std::string(9, '-').c_str());
}

// `target` <= 0: reported only.
void PrintRow(const std::string &name, const TFigure &figure, double target)
{
    char targetText[16] = "report";
    if (target > 0)
        std::snprintf(targetText, sizeof targetText, "<= %.2f", target);
    const char *met = target <= 0 ? "-" : figure.Median() <= target ? "yes" : "NO";
    std::printf("| %-54s | %9.3f | %9.3f | %9.3f | %-8s | %-7s |\n", name.c_str(), figure.Median(), figure.Min(),
                figure.Max(), targetText, met);
    std::fflush(stdout);
}

std::string DelayName(int delay) { return "delay " + std::to_string(delay); }

// The settings measured: the whole 9-disk game at delay 0, and a stretch
// of steps long enough to average out a wake-up at the others.
std::vector<TSetting> Settings(bool quick)
{
    return {{0, 9, 0}, {1, 9, quick ? 300L : 2000L}, {10, 9, quick ? 60L : 300L}, {100, 9, quick ? 10L : 40L}};
}

// What the game cost on the X server, for the rows that compare another
// display with it: per setting, CPU per step of the game and the server.
struct TOnX {
    std::vector<double> BothPerStepUs; // by setting, medians
    std::vector<double> Pacing;        // by setting, medians (0 at delay 0)
    double ZeroSeconds = 0;            // the delay-0 game, median
};

// A step's time against the delay: the wait plus the step's own work.
double Pacing(const TPlay &play, int delay) { return play.WallNs / double(play.Steps) / 1e6 / double(delay); }

TOnX XTable(TBench &bench, const QString &game, const BenchServers::TBus &bus, bool quick)
{
    const int runs = quick ? 1 : 3;
    TOnX onX;
    std::printf("## On the X server\n\n");
    PrintHeader();
    TFigure zeroWall, zeroRate, zeroAgainstFloor;
    for (const TSetting &setting : Settings(quick)) {
        TFigure game1, server1, floor1, floorServer1, ratio, both, pacing;
        long steps = setting.Steps;
        for (int i = 0; i < runs; ++i) {
            // The floor moves as many steps as the game does; a whole game's
            // count is known once it has been played.
            TPlay g, f;
            if (i % 2 == 0) {
                g = bench.Game(game, setting);
                steps = g.Steps;
                f = bench.Floor({setting.Delay, setting.Disks, steps});
            } else {
                f = bench.Floor({setting.Delay, setting.Disks, steps});
                g = bench.Game(game, setting);
            }
            game1.Runs.push_back(g.CpuPerStepUs());
            server1.Runs.push_back(g.ServerPerStepUs());
            floor1.Runs.push_back(f.CpuPerStepUs());
            floorServer1.Runs.push_back(f.ServerPerStepUs());
            ratio.Runs.push_back(g.BothPerStepUs() / f.BothPerStepUs());
            both.Runs.push_back(g.BothPerStepUs());
            if (setting.Delay > 0)
                pacing.Runs.push_back(Pacing(g, setting.Delay));
            if (setting.Steps == 0) {
                zeroWall.Runs.push_back(g.Seconds());
                zeroRate.Runs.push_back(double(g.Steps) / g.Seconds());
                zeroAgainstFloor.Runs.push_back(g.Seconds() / (f.Seconds() * double(g.Steps) / double(f.Steps)));
            }
        }
        const std::string at = " at " + DelayName(setting.Delay);
        PrintRow("game CPU per step, us" + at, game1, 0);
        PrintRow("X server CPU per step for the game, us" + at, server1, 0);
        PrintRow("floor CPU per step, us" + at, floor1, 0);
        PrintRow("X server CPU per step for the floor, us" + at, floorServer1, 0);
        PrintRow("CPU per step, game + server / floor's" + at, ratio, 1.10);
        if (setting.Delay >= 10)
            PrintRow("game's time per step / the delay" + at, pacing, 1.05);
        onX.BothPerStepUs.push_back(both.Median());
        onX.Pacing.push_back(pacing.Median());
    }
    PrintRow("9-disk game at delay 0, s", zeroWall, 0);
    PrintRow("9-disk game at delay 0, steps per second", zeroRate, 0);
    PrintRow("9-disk game at delay 0, time / floor's for its steps", zeroAgainstFloor, 1.2);
    onX.ZeroSeconds = zeroWall.Median();

    // What a screen reader's user pays: the same game with the toolkit's
    // accessibility on, over a private AT-SPI bus.
    TFigure a11yWall, a11yCpu;
    for (int i = 0; i < runs; ++i) {
        TPlay with, without;
        if (i % 2 == 0) {
            with = bench.Game(game, {0, 9, 0}, &bus);
            without = bench.Game(game, {0, 9, 0});
        } else {
            without = bench.Game(game, {0, 9, 0});
            with = bench.Game(game, {0, 9, 0}, &bus);
        }
        a11yWall.Runs.push_back(with.Seconds() / without.Seconds());
        a11yCpu.Runs.push_back(with.BothPerStepUs() / without.BothPerStepUs());
    }
    PrintRow("accessibility on / off: 9-disk game time at delay 0", a11yWall, 1.10);
    PrintRow("accessibility on / off: CPU per step at delay 0", a11yCpu, 1.10);
    std::printf("\nRuns: %d of each, game and floor interleaved; CPU of the game process (all threads) and of "
                "the X server, from the scheduler.\n\n",
                runs);
    return onX;
}

// The same program under a Wayland compositor: against the floor there, and
// against its own figures on the X server in this run. At delay 0 the floor
// moves fewer steps than the whole game (a compositor may take milliseconds
// a step for it) and its time is scaled to the game's count.
void WaylandTable(TBench &bench, const QString &game, const QString &name, const TOnX &onX, bool quick)
{
    const int runs = quick ? 1 : 3;
    constexpr long floorStepsAtZero = 3000;
    std::printf("## Under %s\n\n", qPrintable(name));
    PrintHeader();
    const std::vector<TSetting> settings = Settings(quick);
    TFigure zeroWall, zeroAgainstFloor, zeroAgainstX;
    for (std::size_t k = 0; k < settings.size(); ++k) {
        const TSetting &setting = settings[k];
        TFigure game1, server1, floor1, floorServer1, ratio, againstX, pacing, pacingAgainstX;
        for (int i = 0; i < runs; ++i) {
            TPlay g, f;
            const TSetting floorSetting{setting.Delay, setting.Disks,
                                        setting.Steps ? setting.Steps : floorStepsAtZero};
            if (i % 2 == 0) {
                g = bench.Game(game, setting);
                f = bench.Floor(floorSetting);
            } else {
                f = bench.Floor(floorSetting);
                g = bench.Game(game, setting);
            }
            game1.Runs.push_back(g.CpuPerStepUs());
            server1.Runs.push_back(g.ServerPerStepUs());
            floor1.Runs.push_back(f.CpuPerStepUs());
            floorServer1.Runs.push_back(f.ServerPerStepUs());
            ratio.Runs.push_back(g.BothPerStepUs() / f.BothPerStepUs());
            againstX.Runs.push_back(g.BothPerStepUs() / onX.BothPerStepUs[k]);
            if (setting.Delay > 0) {
                pacing.Runs.push_back(Pacing(g, setting.Delay));
                pacingAgainstX.Runs.push_back(Pacing(g, setting.Delay) / onX.Pacing[k]);
            }
            if (setting.Steps == 0) {
                zeroWall.Runs.push_back(g.Seconds());
                zeroAgainstFloor.Runs.push_back(g.Seconds() / (f.Seconds() * double(g.Steps) / double(f.Steps)));
                zeroAgainstX.Runs.push_back(g.Seconds() / onX.ZeroSeconds);
            }
        }
        const std::string at = " at " + DelayName(setting.Delay);
        PrintRow("game CPU per step, us" + at, game1, 0);
        PrintRow("compositor CPU per step for the game, us" + at, server1, 0);
        PrintRow("floor CPU per step, us" + at, floor1, 0);
        PrintRow("compositor CPU per step for the floor, us" + at, floorServer1, 0);
        PrintRow("CPU per step, game + compositor / floor's" + at, ratio, 0);
        PrintRow("CPU per step, game + compositor / on Xvfb" + at, againstX, setting.Delay == 10 ? 1.5 : 0);
        if (setting.Delay >= 10) {
            PrintRow("game's time per step / the delay" + at, pacing, 1.05);
            PrintRow("game's time per step / on Xvfb" + at, pacingAgainstX, 1.05);
        }
    }
    PrintRow("9-disk game at delay 0, s", zeroWall, 0);
    PrintRow("9-disk game at delay 0, time / floor's for its steps", zeroAgainstFloor, 0);
    PrintRow("9-disk game at delay 0, time / on Xvfb", zeroAgainstX, 1.2);
    std::printf("\nRuns: %d of each, game and floor interleaved; CPU of the game process and of the "
                "compositor (all its threads, not its helper clients), from the scheduler; \"on Xvfb\" is "
                "against the medians of the X table above.\n\n",
                runs);
}

// The same program on an X server of its own with a window manager
// (openbox), with and without a compositing manager (picom) on it, each run
// without followed by one with: CPU per step of the game, the X server and
// the compositing manager together. With `base`, that build is measured
// beside it the same way, pair by pair.
void ComposedXTable(const QString &here, const QString &game, const QString &base, const QString &baseName,
                    int cpu, const TOnX &onX, bool quick)
{
    const int runs = quick ? 1 : 3;
    std::printf("## On an X server with a compositing manager\n\n");
    const BenchServers::TXServer server = BenchServers::OwnXServer(cpu);
    const BenchServers::TXClient manager =
        server.Pid ? BenchServers::WindowManager(server) : BenchServers::TXClient{};
    if (!server.Pid || !manager.Pid) {
        std::printf("Not measured: %s\n\n", qPrintable(server.Pid ? manager.Problem : server.Problem));
        BenchServers::Stop(manager);
        BenchServers::Stop(server);
        return;
    }
    std::printf("%s; openbox; picom (xrender backend) started and stopped between runs\n\n",
                qPrintable(server.Description));
    PrintHeader();
    const std::string name = base.isEmpty() ? std::string() : " / " + baseName.toStdString();
    const std::vector<TSetting> settings = Settings(quick);
    TFigure zeroWith, zeroWithout, zeroAgainst, zeroAgainstX, zeroPaired;
    for (std::size_t k = 0; k < settings.size(); ++k) {
        const TSetting &setting = settings[k];
        TFigure without, with, against, againstX, pacing, pairedWith, pairedWithout;
        for (int i = 0; i < runs; ++i) {
            // Without, then with; this tree and the base alternate in order.
            TPlay plays[2][2]; // [with][base]
            for (int composed = 0; composed < 2; ++composed) {
                BenchServers::TXClient compositing;
                QString pids = QString::number(server.Pid);
                if (composed) {
                    compositing = BenchServers::CompositingManager(server);
                    if (!compositing.Pid) {
                        std::printf("\nNot measured: %s\n\n", qPrintable(compositing.Problem));
                        BenchServers::Stop(manager);
                        BenchServers::Stop(server);
                        return;
                    }
                    pids += QLatin1Char(',') + QString::number(compositing.Pid);
                }
                TBench bench(here, {false, server.Display, pids, cpu});
                const bool baseFirst = !base.isEmpty() && i % 2 == 1;
                if (baseFirst)
                    plays[composed][1] = bench.Game(base, setting);
                plays[composed][0] = bench.Game(game, setting);
                if (!base.isEmpty() && !baseFirst)
                    plays[composed][1] = bench.Game(base, setting);
                BenchServers::Stop(compositing);
            }
            const TPlay &g0 = plays[0][0], &g1 = plays[1][0];
            without.Runs.push_back(g0.BothPerStepUs());
            with.Runs.push_back(g1.BothPerStepUs());
            against.Runs.push_back(g1.BothPerStepUs() / g0.BothPerStepUs());
            againstX.Runs.push_back(g1.BothPerStepUs() / onX.BothPerStepUs[k]);
            if (setting.Delay > 0)
                pacing.Runs.push_back(Pacing(g1, setting.Delay));
            if (!base.isEmpty()) {
                pairedWith.Runs.push_back(g1.BothPerStepUs() / plays[1][1].BothPerStepUs());
                pairedWithout.Runs.push_back(g0.BothPerStepUs() / plays[0][1].BothPerStepUs());
            }
            if (setting.Steps == 0) {
                zeroWithout.Runs.push_back(g0.Seconds());
                zeroWith.Runs.push_back(g1.Seconds());
                zeroAgainst.Runs.push_back(g1.Seconds() / g0.Seconds());
                zeroAgainstX.Runs.push_back(g1.Seconds() / onX.ZeroSeconds);
                if (!base.isEmpty())
                    zeroPaired.Runs.push_back(g1.Seconds() / plays[1][1].Seconds());
            }
        }
        const std::string at = " at " + DelayName(setting.Delay);
        PrintRow("CPU per step, us, game + server, no compositing" + at, without, 0);
        PrintRow("CPU per step, us, game + server + picom" + at, with, 0);
        PrintRow("CPU per step, with picom / without" + at, against, 0);
        PrintRow("CPU per step, with picom / on Xvfb alone" + at, againstX, 0);
        if (setting.Delay >= 10)
            PrintRow("game's time per step / the delay, with picom" + at, pacing, 1.05);
        if (!base.isEmpty()) {
            PrintRow("CPU per step, this tree" + name + ", with picom" + at, pairedWith, 0);
            PrintRow("CPU per step, this tree" + name + ", no compositing" + at, pairedWithout, 0);
        }
    }
    PrintRow("9-disk game at delay 0, s, no compositing", zeroWithout, 0);
    PrintRow("9-disk game at delay 0, s, with picom", zeroWith, 0);
    PrintRow("9-disk game at delay 0, with picom / without", zeroAgainst, 0);
    PrintRow("9-disk game at delay 0, with picom / on Xvfb alone", zeroAgainstX, 0);
    if (!base.isEmpty())
        PrintRow("9-disk game at delay 0, this tree" + name + ", with picom", zeroPaired, 0);
    std::printf("\nRuns: %d of each, without and with picom in turn%s; \"on Xvfb alone\" is against the "
                "medians of the first X table.\n\n",
                runs, base.isEmpty() ? "" : ", this tree and the base alternating which goes first");
    BenchServers::Stop(manager);
    BenchServers::Stop(server);
}

// Paired runs of this tree's game and another build's, alternating which
// goes first: a ratio below 1 means this tree is cheaper or faster.
void PairedTable(TBench &bench, const QString &game, const QString &base, const QString &baseName,
                 const BenchServers::TBus &bus, bool quick)
{
    const int pairs = quick ? 2 : 5;
    std::printf("## Paired: this tree / %s, same server, interleaved\n\n", qPrintable(baseName));
    PrintHeader();
    for (const TSetting &setting : Settings(quick)) {
        TFigure cpu, wall;
        for (int i = 0; i < pairs; ++i) {
            TPlay ours, theirs;
            if (i % 2 == 0) {
                ours = bench.Game(game, setting);
                theirs = bench.Game(base, setting);
            } else {
                theirs = bench.Game(base, setting);
                ours = bench.Game(game, setting);
            }
            cpu.Runs.push_back(ours.BothPerStepUs() / theirs.BothPerStepUs());
            wall.Runs.push_back((ours.WallNs / double(ours.Steps)) / (theirs.WallNs / double(theirs.Steps)));
        }
        PrintRow("CPU per step, game + server, at " + DelayName(setting.Delay), cpu, 0);
        PrintRow("time per step at " + DelayName(setting.Delay), wall, 0);
    }
    TFigure a11yWall, a11yCpu;
    for (int i = 0; i < pairs; ++i) {
        TPlay ours, theirs;
        if (i % 2 == 0) {
            ours = bench.Game(game, {0, 9, 0}, &bus);
            theirs = bench.Game(base, {0, 9, 0}, &bus);
        } else {
            theirs = bench.Game(base, {0, 9, 0}, &bus);
            ours = bench.Game(game, {0, 9, 0}, &bus);
        }
        a11yWall.Runs.push_back(ours.Seconds() / theirs.Seconds());
        a11yCpu.Runs.push_back(ours.BothPerStepUs() / theirs.BothPerStepUs());
    }
    PrintRow("accessibility on: 9-disk game time at delay 0", a11yWall, 0);
    PrintRow("accessibility on: CPU per step at delay 0", a11yCpu, 0);
    std::printf("\n%d pairs of each; below 1 is better than %s.\n\n", pairs, qPrintable(baseName));
}

} // namespace

int main(int argc, char **argv)
{
    bool quick = false, offscreenTable = false;
    QString base, baseName, gameGiven;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp(argv[i], "--offscreen-table") == 0)
            offscreenTable = true;
        else if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc)
            gameGiven = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--base") == 0 && i + 1 < argc)
            base = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--base-name") == 0 && i + 1 < argc)
            baseName = QString::fromLocal8Bit(argv[++i]);
        else {
            // A run takes minutes and starts servers: nothing it was not asked for.
            const bool help = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
            std::fprintf(help ? stdout : stderr,
                         "Usage: spindrel_bench [--quick] [--game PROGRAM] [--base PROGRAM [--base-name NAME]]\n");
            return help ? 0 : 2;
        }
    }
    if (offscreenTable)
        return RunOffscreenTable(argc, argv, quick);
    QCoreApplication application(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    const QString game = QFileInfo(gameGiven.isEmpty() ? here + "/spindrel" : gameGiven).canonicalFilePath();
    if (!base.isEmpty() && !QFileInfo(base).isExecutable()) {
        std::fprintf(stderr, "spindrel_bench: no program at %s\n", qPrintable(base));
        return 1;
    }

    BenchServers::TXServer server = BenchServers::XServer();
    if (server.Pid <= 0) {
        std::fprintf(stderr, "spindrel_bench: no X server: %s\n", qPrintable(server.Problem));
        return 1;
    }
    BenchServers::TBus bus = BenchServers::PrivateBus();
    if (bus.Address.isEmpty()) {
        std::fprintf(stderr, "spindrel_bench: no private D-Bus: %s\n", qPrintable(bus.Problem));
        return 1;
    }
    std::printf("# Spindrel benchmark\n\nGame: %s\n%s\n\n", qPrintable(game), qPrintable(server.Description));
    std::fflush(stdout);

    TBench bench(here, {false, server.Display, QString::number(server.Pid), server.Cpu});
    const TOnX onX = XTable(bench, game, bus, quick);
    if (!base.isEmpty())
        PairedTable(bench, game, base, baseName.isEmpty() ? base : baseName, bus, quick);
    BenchServers::Stop(bus);
    BenchServers::Stop(server);

    ComposedXTable(here, game, base, baseName.isEmpty() ? base : baseName, server.Cpu, onX, quick);

    // On the CPU the X server had, so that the figures compare.
    for (int which = 0; which < 2; ++which) {
        const BenchServers::TCompositor compositor =
            which == 0 ? BenchServers::Weston(server.Cpu) : BenchServers::Mutter(server.Cpu);
        if (!compositor.Pid) {
            std::printf("## Under %s\n\nNot measured: %s\n\n", qPrintable(compositor.Name),
                        qPrintable(compositor.Problem));
            continue;
        }
        std::printf("%s\n\n", qPrintable(compositor.Description));
        TBench onWayland(here, {true, compositor.Socket, QString::number(compositor.Pid), server.Cpu});
        WaylandTable(onWayland, game, compositor.Name, onX, quick);
        BenchServers::Stop(compositor);
    }

    // The offscreen platform in a process of its own.
    std::fflush(stdout);
    QProcess table;
    table.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments{QStringLiteral("--offscreen-table")};
    if (quick)
        arguments << QStringLiteral("--quick");
    table.start(QCoreApplication::applicationFilePath(), arguments);
    table.waitForFinished(-1);
    return table.exitCode();
}
