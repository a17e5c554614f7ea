// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchservers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <utility>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

// Starts or finds the display servers, helper programs and session bus that a benchmark runs
// against, and takes them down again. A starter spawns its process, waits until it can be used and
// returns a record of it, with Problem filled in on failure. Stop takes the same record back,
// because it tells which process to signal and, for a compositor, which folder to delete. Waiting
// and ending rest on waitpid, which knows only this process's own children; processes further down
// are looked up in /proc.
extern char **environ;

namespace BenchServers {

namespace {

// Starts `argv` without a shell; its output goes to `outFd`, or nowhere;
// `environment` replaces or adds variables.
pid_t Spawn(const std::vector<QByteArray> &arguments, int outFd = -1,
            const std::vector<std::pair<QByteArray, QByteArray>> &environment = {})
{
    // The child's environment is this process's own, less the variables being replaced. Comparing
    // with the '=' included keeps longer names apart: replacing DISPLAY leaves a DISPLAY_X=1
    // alone.
    std::vector<QByteArray> variables;
    for (char **variable = environ; *variable; ++variable) {
        const QByteArray text(*variable);
        bool replaced = false;
        for (const auto &[name, value] : environment)
            replaced = replaced || text.startsWith(name + '=');
        if (!replaced)
            variables.push_back(text);
    }
    for (const auto &[name, value] : environment)
        variables.push_back(name + '=' + value);
    // envp only points into `variables`, so it is filled once that list is complete, and the list
    // must live until the spawn. Both pointer arrays end in a null, as exec demands.
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::vector<char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // dup2 onto descriptor 1 leaves the copy open across exec, so the child writes straight into
    // the caller's pipe.
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Returns an error number rather than setting errno, and looks the program up in PATH. Under
    // taskset a missing program does not fail here: taskset itself starts and then ends, which
    // only Running notices.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

// Asks without blocking: waitpid gives 0 while the child is still at work. A child that has ended
// is reaped by this very call, and a process that is not a child counts as not running.
bool Running(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == 0; }

void Terminate(pid_t pid)
{
    // 0 is what Spawn returns on failure. kill would take 0 as this whole process group and -1 as
    // every process it may signal.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// The X server process listening as display `number`.
pid_t FindServer(const QString &number)
{
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        // The kernel ends comm with a newline, which would spoil the comparison.
        const QByteArray name = comm.readAll().trimmed();
        if (name != "Xvfb" && name != "Xorg" && name != "Xwayland")
            continue;
        // Arguments in cmdline are separated by null bytes, and one of them must match in full, so
        // display 9 is not mistaken for \":90\". A server started without its display as an
        // argument is not found.
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (command.open(QIODevice::ReadOnly) && command.readAll().split('\0').contains(":" + number.toLatin1()))
            return pid.toInt();
    }
    return 0;
}

// Waits until `path` exists while `pid` runs; only a broken server takes 30 s.
bool WaitFor(const QString &path, pid_t pid)
{
    // 3000 naps of 10 ms make the 30 s. Looking at the process each time ends the wait early when
    // the server dies at start.
    for (int waited = 0; waited < 3000 && !QFileInfo::exists(path); ++waited) {
        if (!Running(pid))
            return false;
        QThread::msleep(10);
    }
    return QFileInfo::exists(path);
}

// A private runtime folder for a compositor's socket.
QString RuntimeFolder()
{
    // mkdtemp writes the chosen name over the X's in place, hence the writable buffer, and makes
    // the folder accessible to its owner only. An empty result tells the caller it failed.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/spindrel-bench-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return {};
    return QString::fromLocal8Bit(pattern);
}

// The child of `parent` whose command is `name`.
pid_t FindChild(pid_t parent, const QByteArray &name)
{
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command stands in parentheses and may itself contain spaces or parentheses, so it
        // runs from the first '(' to the last ')'.
        const int open = text.indexOf('('), close = text.lastIndexOf(')');
        if (open < 0 || close < 0 || text.mid(open + 1, close - open - 1) != name)
            continue;
        // Skips the \") \" after the name, leaving the state first and the parent second: \"812
        // (mutter) S 800 ...\" gives \"S\" and \"800\".
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == parent)
            return pid.toInt();
    }
    return 0;
}

// Puts taskset in front, so CPU 3 and openbox become \"taskset -c 3 openbox\"; a negative CPU
// leaves the command as it is. Since taskset execs the program, the spawned process id is the
// program's own.
std::vector<QByteArray> Pinned(int cpu, std::vector<QByteArray> arguments)
{
    if (cpu >= 0)
        arguments.insert(arguments.begin(), {"taskset", "-c", QByteArray::number(cpu)});
    return arguments;
}

// Whether some client owns `selection` on `display`.
bool SelectionOwned(const QString &display, const QByteArray &selection)
{
    xcb_connection_t *connection = xcb_connect(display.toLatin1().constData(), nullptr);
    bool owned = false;
    // xcb_connect returns an object even when it fails, so the error is asked for here and the
    // disconnect below is needed either way.
    if (!xcb_connection_has_error(connection)) {
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(selection.size()), selection.constData()), nullptr);
        if (atom) {
            xcb_get_selection_owner_reply_t *owner =
                xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_NONE;
            // Replies are allocated for the caller to free; a null one from a failed request does
            // no harm here.
            std::free(owner);
            std::free(atom);
        }
    }
    xcb_disconnect(connection);
    return owned;
}

// Starts `arguments` on `server`'s display and CPU, up once `selection` is
// owned; only a broken program takes 30 s.
TXClient StartOnX(const TXServer &server, const QString &name, std::vector<QByteArray> arguments,
                  const QByteArray &selection)
{
    TXClient client;
    client.Name = name;
    const pid_t pid = Spawn(Pinned(server.Cpu, std::move(arguments)), -1, {{"DISPLAY", server.Display.toLatin1()}});
    // Each round asks the X server anew over a connection of its own. The loop also ends when the
    // program does, and is skipped when nothing was spawned.
    for (int waited = 0; pid && waited < 300 && Running(pid); ++waited) {
        if (SelectionOwned(server.Display, selection)) {
            client.Pid = pid;
            return client;
        }
        QThread::msleep(100);
    }
    // Reached when the spawn failed, the program ended early or the time ran out; only a spawned
    // process needs ending.
    if (pid)
        Terminate(pid);
    client.Problem = QStringLiteral("%1 could not be started (is the package %1 installed?)").arg(name);
    return client;
}

} // namespace

TXServer OwnXServer(int cpu)
{
    TXServer server;
    // Takes the first number from 90 up with neither a lock file nor a socket: if only the lock of
    // 90 exists, the display is :91.
    int number = 90;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
           || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    server.Display = QStringLiteral(":%1").arg(number);
    // Without -noreset the server would reset itself whenever its last client leaves, as happens
    // between measured programs.
    const pid_t pid = Spawn(Pinned(cpu, {"Xvfb", server.Display.toLatin1(), "-screen", "0", "1600x1200x24",
                                         "-nolisten", "tcp", "-noreset"}));
    if (!pid || !WaitFor(QStringLiteral("/tmp/.X11-unix/X%1").arg(number), pid)) {
        server.Problem = QStringLiteral("Xvfb could not be started (is the package xvfb installed?)");
        if (pid)
            Terminate(pid);
        return server;
    }
    // taskset execs the server in its own process.
    server.Pid = pid;
    server.Owned = true;
    // StartOnX reads this to put the managers on the same CPU as their server.
    server.Cpu = cpu;
    server.Description = QStringLiteral("X server: Xvfb %1, 1600x1200x24, started for this run; %2")
                             .arg(server.Display,
                                  cpu < 0 ? QStringLiteral("not pinned") : QStringLiteral("on CPU %1").arg(cpu));
    return server;
}

TXClient WindowManager(const TXServer &server)
{
    // By X convention the window manager of screen 0 owns the selection WM_S0, so its owner
    // appearing means the manager has taken charge.
    return StartOnX(server, QStringLiteral("openbox"), {"openbox"}, "WM_S0");
}

TXClient CompositingManager(const TXServer &server)
{
    // The compositing manager of screen 0 announces itself through this selection. The empty
    // configuration keeps the user's own picom settings out of the figures.
    return StartOnX(server, QStringLiteral("picom"), {"picom", "--backend", "xrender", "--config", "/dev/null"},
                    "_NET_WM_CM_S0");
}

void Stop(const TXClient &client) { Terminate(client.Pid); }

TXServer XServer()
{
    TXServer server;
    const QString given = qEnvironmentVariable("DISPLAY");
    // A display that is already named is measured as it stands. Owned is not set on this path, so
    // that Stop leaves a server alone that this run did not start.
    if (!given.isEmpty()) {
        server.Display = given;
        // Cuts the number out of the name: \":0.0\" gives \"0\" and \"localhost:10.0\" gives
        // \"10\".
        const QString number = given.section(QLatin1Char(':'), 1).section(QLatin1Char('.'), 0, 0);
        server.Pid = FindServer(number);
        server.Description = QStringLiteral("X server: %1 from DISPLAY (process %2)").arg(given).arg(server.Pid);
        if (!server.Pid)
            server.Problem = QStringLiteral("no local X server process found for DISPLAY=%1").arg(given);
        return server;
    }
    int number = 90;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
           || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    server.Display = QStringLiteral(":%1").arg(number);
    const pid_t pid = Spawn({"Xvfb", server.Display.toLatin1(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
                             "-noreset"});
    if (!pid) {
        server.Problem = QStringLiteral("Xvfb could not be started (is the package xvfb installed?)");
        return server;
    }
    // Up once its socket is there; only a broken server takes 30 s.
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    for (int waited = 0; waited < 3000 && !QFileInfo::exists(socket); ++waited) {
        if (!Running(pid)) {
            server.Problem = QStringLiteral("Xvfb ended at start");
            return server;
        }
        QThread::msleep(10);
    }
    server.Pid = pid;
    server.Owned = true;
    // The last CPU, away from what usually starts on the first.
    const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    // The mask holds the highest-numbered CPU, 7 of 8, or CPU 0 when the count is unknown.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(int(cpus > 0 ? cpus - 1 : 0), &one);
    // Cpu is recorded only if the pinning worked; the description below depends on it.
    if (::sched_setaffinity(pid, sizeof one, &one) == 0)
        server.Cpu = int(cpus > 0 ? cpus - 1 : 0);
    server.Description =
        QStringLiteral("X server: Xvfb %1, 1600x1200x24, started for this run, no window manager; %2")
            .arg(server.Display,
                 server.Cpu < 0 ? QStringLiteral("not pinned")
                                : QStringLiteral("it and every program measured on CPU %1").arg(server.Cpu));
    return server;
}

// Pins the calling thread; a negative CPU changes nothing. Threads and processes started
// afterwards inherit the mask, while threads already running keep theirs.
void PinToCpu(int cpu)
{
    if (cpu < 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    ::sched_setaffinity(0, sizeof one, &one);
}

TBus PrivateBus()
{
    TBus bus;
    int out[2];
    if (::pipe(out) != 0) {
        bus.Problem = QStringLiteral("no pipe");
        return bus;
    }
    // The daemon prints its address on descriptor 1, which is the pipe. This process closes its
    // own writing end right after, or the reading below would never see the end if the daemon died
    // silently.
    bus.Pid = Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, out[1]);
    ::close(out[1]);
    if (!bus.Pid) {
        ::close(out[0]);
        bus.Problem = QStringLiteral("dbus-daemon could not be started");
        return bus;
    }
    // Reads byte by byte up to the newline, since the daemon keeps the pipe open and an end of
    // file would not come. Getting the address also shows that the bus is up.
    QByteArray line;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(out[0]);
    bus.Address = QString::fromLatin1(line.trimmed());
    if (bus.Address.isEmpty())
        bus.Problem = QStringLiteral("dbus-daemon gave no address");
    return bus;
}

void Stop(const TXServer &server)
{
    if (server.Owned)
        Terminate(server.Pid);
}

void Stop(const TBus &bus) { Terminate(bus.Pid); }

TCompositor Weston(int cpu, int scale, bool screenshots)
{
    TCompositor compositor;
    compositor.Name = QStringLiteral("weston");
    compositor.Cpu = cpu;
    compositor.RuntimeDir = RuntimeFolder();
    if (compositor.RuntimeDir.isEmpty()) {
        compositor.Problem = QStringLiteral("no runtime folder");
        return compositor;
    }
    // The socket name must match the path waited for below. --no-config keeps the user's weston
    // settings out, and an idle time of 0 stops the screen from going blank.
    std::vector<QByteArray> arguments{"weston", "--backend=headless-backend.so", "--use-pixman", "--width=1600",
                                      "--height=1200", "--scale=" + QByteArray::number(scale),
                                      "--socket=wayland-bench", "--idle-time=0", "--no-config"};
    if (screenshots)
        arguments.push_back("--debug");
    const pid_t pid = Spawn(Pinned(cpu, arguments), -1, {{"XDG_RUNTIME_DIR", compositor.RuntimeDir.toLocal8Bit()}});
    compositor.Socket = compositor.RuntimeDir + QStringLiteral("/wayland-bench");
    if (!pid || !WaitFor(compositor.Socket, pid)) {
        compositor.Problem = QStringLiteral("weston could not be started (is the package weston installed?)");
        if (pid)
            Terminate(pid);
        QDir(compositor.RuntimeDir).removeRecursively();
        return compositor;
    }
    // Weston is the spawned process itself, so both ids are equal; Stop tells it from mutter by
    // that.
    compositor.Pid = compositor.Started = pid;
    compositor.Description = QStringLiteral("weston, headless backend, pixman renderer, 1600x1200 at scale %1; %2")
                                 .arg(scale)
                                 .arg(cpu < 0 ? QStringLiteral("not pinned") : QStringLiteral("on CPU %1").arg(cpu));
    return compositor;
}

TCompositor Mutter(int cpu)
{
    TCompositor compositor;
    compositor.Name = QStringLiteral("mutter");
    compositor.Cpu = cpu;
    compositor.RuntimeDir = RuntimeFolder();
    if (compositor.RuntimeDir.isEmpty()) {
        compositor.Problem = QStringLiteral("no runtime folder");
        return compositor;
    }
    const pid_t pid = Spawn(Pinned(cpu, {"dbus-run-session", "--", "mutter", "--wayland", "--no-x11", "--headless",
                                         "--virtual-monitor", "1600x1200", "--wayland-display=wayland-bench"}),
                            -1, {{"XDG_RUNTIME_DIR", compositor.RuntimeDir.toLocal8Bit()}});
    compositor.Socket = compositor.RuntimeDir + QStringLiteral("/wayland-bench");
    // The spawned process is dbus-run-session, with mutter as its child. The child is looked up
    // only after the socket exists, when mutter is sure to be running.
    if (!pid || !WaitFor(compositor.Socket, pid) || !(compositor.Pid = FindChild(pid, "mutter"))) {
        compositor.Problem = QStringLiteral("mutter could not be started headless (is the package mutter installed?)");
        if (pid)
            Terminate(pid);
        QDir(compositor.RuntimeDir).removeRecursively();
        return compositor;
    }
    compositor.Started = pid;
    compositor.Description =
        QStringLiteral("mutter --headless, virtual monitor 1600x1200, private session bus; %1")
            .arg(cpu < 0 ? QStringLiteral("not pinned") : QStringLiteral("on CPU %1").arg(cpu));
    return compositor;
}

void Stop(const TCompositor &compositor)
{
    // Holds only for mutter, which runs below dbus-run-session. The bus is looked up before
    // anything is signalled, because it can be found by its parent only while that parent lives.
    if (compositor.Pid && compositor.Pid != compositor.Started) {
        // The session bus goes once the compositor, its one child, has: a
        // bus ended first would be left behind.
        const pid_t bus = FindChild(compositor.Started, "dbus-daemon");
        ::kill(compositor.Pid, SIGTERM);
        // Gives dbus-run-session up to 5 s, 500 naps of 10 ms, to end by itself after mutter.
        for (int waited = 0; waited < 500 && Running(compositor.Started); ++waited)
            QThread::msleep(10);
        // Signal 0 delivers nothing and only tells whether the process still exists.
        if (bus && ::kill(bus, 0) == 0)
            ::kill(bus, SIGTERM);
    }
    // Ends weston, or a dbus-run-session that outlasted the wait. The folder goes last, once the
    // compositor no longer needs its socket there.
    if (Running(compositor.Started))
        Terminate(compositor.Started);
    if (!compositor.RuntimeDir.isEmpty())
        QDir(compositor.RuntimeDir).removeRecursively();
}

} // namespace BenchServers
