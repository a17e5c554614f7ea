// SPDX-License-Identifier: GPL-3.0-or-later
#include "helplauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QSet>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "pdfviewers.h"

namespace HelpLauncher {

namespace {

QStringList &GameOnlyVariables()
{
    static QStringList names;
    return names;
}

// What the opener runs on its own account while it looks for a viewer (as
// strace shows xdg-open doing on Debian 12), by process name; any other
// program among its descendants is the viewer it started.
const QSet<QString> &OpenerTools()
{
    static const QSet<QString> tools = {
        QStringLiteral("sh"),         QStringLiteral("dash"),         QStringLiteral("bash"),
        QStringLiteral("xdg-open"),   QStringLiteral("xdg-mime"),     QStringLiteral("xdg-settings"),
        QStringLiteral("which"),      QStringLiteral("grep"),         QStringLiteral("sed"),
        QStringLiteral("cut"),        QStringLiteral("head"),         QStringLiteral("tail"),
        QStringLiteral("tr"),         QStringLiteral("awk"),          QStringLiteral("mawk"),
        QStringLiteral("gawk"),       QStringLiteral("basename"),     QStringLiteral("dirname"),
        QStringLiteral("readlink"),   QStringLiteral("realpath"),     QStringLiteral("cat"),
        QStringLiteral("file"),       QStringLiteral("mimetype"),     QStringLiteral("xprop"),
        QStringLiteral("ps"),         QStringLiteral("id"),           QStringLiteral("uname"),
        QStringLiteral("env"),        QStringLiteral("perl"),         QStringLiteral("dbus-send"),
        QStringLiteral("run-mailcap"), QStringLiteral("mimeopen"),    QStringLiteral("gio"),
        QStringLiteral("gvfs-open"),  QStringLiteral("kde-open"),     QStringLiteral("kde-open5"),
        QStringLiteral("kfmclient"),  QStringLiteral("exo-open"),     QStringLiteral("gnome-open"),
        QStringLiteral("mate-open"),  QStringLiteral("pcmanfm"),      QStringLiteral("sleep"),
        QStringLiteral("egrep"),      QStringLiteral("fgrep"),        QStringLiteral("dbus-launch"),
        QStringLiteral("dbus-daemon"), QStringLiteral("gsettings"),   QStringLiteral("kreadconfig5"),
        QStringLiteral("qtpaths"),    QStringLiteral("mv"),           QStringLiteral("rm"),
        QStringLiteral("mkdir"),      QStringLiteral("printf"),       QStringLiteral("expr"),
    };
    return tools;
}

QString ProcFile(pid_t pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}

// Whether a descendant of `pid` is a program other than the opener's tools.
bool RunsAViewer(pid_t pid, int depth = 0)
{
    if (depth > 8)
        return false;
    // The opener is a shell script: one thread, whose children are all.
    const QString children = ProcFile(pid, qPrintable(QStringLiteral("task/%1/children").arg(pid)));
    for (const QString &child : children.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const pid_t childPid = pid_t(child.toInt());
        // A child that ended between the two reads has no name left: a
        // short-lived tool, never a viewer.
        const QString name = ProcFile(childPid, "comm");
        if (name.isEmpty())
            continue;
        if (!OpenerTools().contains(name) || RunsAViewer(childPid, depth + 1))
            return true;
    }
    return false;
}

// Watches the opener through a process file descriptor, which becomes
// readable when it ends; the end is then reaped at once. While it runs, its
// descendants are looked at now and then: once a viewer has been among
// them, the opener's exit status is the viewer's, which the user closed, and
// no failure of the launch.
class TOpenerWatch : public QObject {
public:
    TOpenerWatch(pid_t pid, int pidFd, std::function<void(int)> onFailure, QObject *owner)
        : QObject(owner), Pid(pid), PidFd(pidFd), OnFailure(std::move(onFailure))
        , Notifier(pidFd, QSocketNotifier::Read, this)
    {
        setObjectName(QStringLiteral("OpenerWatch"));
        setProperty("viewerSeen", false);
        connect(&Notifier, &QSocketNotifier::activated, this, &TOpenerWatch::Ended);
        connect(&Look, &QTimer::timeout, this, &TOpenerWatch::LookForViewer);
        Look.start(LookEveryMs);
    }
    ~TOpenerWatch() override { ::close(PidFd); }

private:
    static constexpr int LookEveryMs = 100;

    void LookForViewer()
    {
        if (RunsAViewer(Pid)) {
            setProperty("viewerSeen", true);
            Look.stop();
        }
    }

    void Ended()
    {
        int status = 0;
        if (::waitpid(Pid, &status, WNOHANG) != Pid)
            return;
        Notifier.setEnabled(false);
        Look.stop();
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && !property("viewerSeen").toBool() && OnFailure)
            OnFailure(NoAssociation);
        deleteLater();
    }

    pid_t Pid;
    int PidFd;
    std::function<void(int)> OnFailure;
    QSocketNotifier Notifier;
    QTimer Look;
};

// A viewer's warnings and notes are its own: they would only clutter the
// game's log, and the game's terminal is none of its business.
bool StartDetached(const QString &program, const QStringList &arguments)
{
    QProcess viewer;
    viewer.setProgram(program);
    viewer.setArguments(arguments);
    viewer.setStandardInputFile(QProcess::nullDevice());
    viewer.setStandardOutputFile(QProcess::nullDevice());
    viewer.setStandardErrorFile(QProcess::nullDevice());
    viewer.setProcessEnvironment(ViewerEnvironment());
    return viewer.startDetached();
}

// The opener is a step towards a viewer, which inherits what it has.
bool SpawnQuietly(pid_t &pid, char *const argv[])
{
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0)
        return false;
    bool ok = ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0
              && ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0
              && ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0) == 0;
    // The opener finds itself on the viewers' PATH, as they would.
    const QStringList variables = ViewerEnvironment().toStringList();
    std::vector<QByteArray> storage;
    std::vector<char *> environment;
    for (const QString &variable : variables)
        storage.push_back(QFile::encodeName(variable));
    for (QByteArray &variable : storage)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    ok = ok && ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environment.data()) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
    return ok;
}

void OpenWithOpener(const QString &document, QObject *owner, const std::function<void(int)> &onFailure)
{
    const QByteArray opener = DesktopOpener;
    const QByteArray path = QFile::encodeName(document);
    char *const argv[] = {const_cast<char *>(opener.constData()), const_cast<char *>(path.constData()), nullptr};
    pid_t pid = 0;
    if (!SpawnQuietly(pid, argv)) {
        if (onFailure)
            onFailure(NoAssociation);
        return;
    }
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (pidFd < 0) {
        // No way to watch it without blocking: let it run unwatched, and
        // reap it if it has already ended.
        ::waitpid(pid, nullptr, WNOHANG);
        return;
    }
    new TOpenerWatch(pid, pidFd, onFailure, owner);
}

// The default viewer is known: it is started directly, detached, so that
// its end, whatever the user does, concerns nobody here.
void OpenWithViewer(const QString &program, const QString &document, QObject *owner,
                    const std::function<void(int)> &onFailure)
{
    const QString executable = QStandardPaths::findExecutable(program);
    const auto arguments = PdfViewers::IntroductionArguments(program, document);
    if (executable.isEmpty() || !arguments || !StartDetached(executable, *arguments))
        OpenWithOpener(document, owner, onFailure);
}

} // namespace

QProcessEnvironment ViewerEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *token : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        environment.remove(QLatin1String(token));
    for (const QString &name : GameOnlyVariables())
        environment.remove(name);
    return environment;
}

void SetForTheGameAlone(const char *name, const QByteArray &value)
{
    qputenv(name, value);
    if (!GameOnlyVariables().contains(QLatin1String(name)))
        GameOnlyVariables().append(QLatin1String(name));
}

int StartReader(const QString &readerPath, const QString &document)
{
    QString program = readerPath;
    if (!program.contains(QLatin1Char('/'))) {
        program = QStandardPaths::findExecutable(readerPath);
        if (program.isEmpty())
            return FileNotFound;
    }
    const QFileInfo info(program);
    if (!info.exists())
        return FileNotFound;
    if (!info.isFile() || !info.isExecutable())
        return AccessDenied;

    const QStringList arguments = PdfViewers::IntroductionArguments(program, document)
                                      .value_or(QStringList{QString::fromLatin1(IntroductionOptions),
                                                            QString::fromLatin1(IntroductionDestination), document});
    return StartDetached(program, arguments) ? Launched : AccessDenied;
}

int OpenWithDefaultProgram(const QString &document, QObject *owner, std::function<void(int)> onFailure)
{
    // The query takes a moment (it is a shell script): it runs alongside,
    // and the document goes on when it answers.
    auto *query = new QProcess(owner);
    query->setProcessChannelMode(QProcess::SeparateChannels);
    query->setStandardInputFile(QProcess::nullDevice());
    query->setProcessEnvironment(ViewerEnvironment());
    auto done = [query, document, owner, onFailure](const QString &desktopEntry) {
        query->deleteLater();
        const QString program = PdfViewers::ProgramOfDesktopEntry(desktopEntry);
        if (program.isEmpty())
            OpenWithOpener(document, owner, onFailure);
        else
            OpenWithViewer(program, document, owner, onFailure);
    };
    QObject::connect(query, &QProcess::finished, owner, [query, done](int code, QProcess::ExitStatus status) {
        const bool answered = status == QProcess::NormalExit && code == 0;
        done(answered ? QString::fromLocal8Bit(query->readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0)
                      : QString());
    });
    QObject::connect(query, &QProcess::errorOccurred, owner, [query, done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(QString());
    });
    query->start(QString::fromLatin1(MimeQuery), {QStringLiteral("query"), QStringLiteral("default"),
                                                   QStringLiteral("application/pdf")});
    return Launched;
}

} // namespace HelpLauncher
