// SPDX-License-Identifier: GPL-3.0-or-later
#include "helplauncher.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace HelpLauncher {

namespace {

// Watches one child through a process file descriptor, which becomes
// readable when the child ends; the end is then reaped at once.
class TOpenerWatch : public QObject {
public:
    TOpenerWatch(pid_t pid, int pidFd, int watchMs, std::function<void(int)> onFailure, QObject *owner)
        : QObject(owner), Pid(pid), PidFd(pidFd), Watch(watchMs), OnFailure(std::move(onFailure))
        , Notifier(pidFd, QSocketNotifier::Read, this)
    {
        connect(&Notifier, &QSocketNotifier::activated, this, &TOpenerWatch::Ended);
    }
    ~TOpenerWatch() override { ::close(PidFd); }

private:
    void Ended()
    {
        int status = 0;
        if (::waitpid(Pid, &status, WNOHANG) != Pid)
            return;
        Notifier.setEnabled(false);
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (failed && !Watch.hasExpired() && OnFailure)
            OnFailure(NoAssociation);
        deleteLater();
    }

    pid_t Pid;
    int PidFd;
    QDeadlineTimer Watch;
    std::function<void(int)> OnFailure;
    QSocketNotifier Notifier;
};

} // namespace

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

    const QStringList arguments = {QString::fromLatin1(IntroductionOptions),
                                   QString::fromLatin1(IntroductionDestination), document};
    return QProcess::startDetached(program, arguments) ? Launched : AccessDenied;
}

int OpenWithDefaultProgram(const QString &document, QObject *owner, std::function<void(int)> onFailure, int watchMs)
{
    const QByteArray opener = DesktopOpener;
    const QByteArray path = QFile::encodeName(document);
    char *const argv[] = {const_cast<char *>(opener.constData()), const_cast<char *>(path.constData()), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, opener.constData(), nullptr, nullptr, argv, environ) != 0)
        return NoAssociation;
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (pidFd < 0) {
        // No way to watch it without blocking: let it run unwatched, and
        // reap it if it has already ended.
        ::waitpid(pid, nullptr, WNOHANG);
        return Launched;
    }
    new TOpenerWatch(pid, pidFd, watchMs, std::move(onFailure), owner);
    return Launched;
}

} // namespace HelpLauncher
