// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>

class QLockFile;
class QSocketNotifier;

// One running copy per user. The first copy holds a lock file and listens on
// a local socket named after InstanceName in the user's private runtime
// folder; a later copy finds the lock taken, asks the first to come to the
// front, and ends.
//
// Where the runtime folder cannot serve (it is missing, not the user's own,
// or its path is too long for a socket), the guard falls back to a socket in
// the abstract namespace named after the user and the folder, whose binding
// is itself the lock. Either way both ends check that the other is run by
// the same user. A guard that cannot work lets the program run unguarded and
// says why.
//
// The request is the instance name and a line end, optionally followed by a
// line "token TOKEN" carrying the desktop's activation token; a first copy
// that knows only the name reads no further, so old and new copies agree.
// The later copy then closes its side for writing and waits for the first
// copy's answer, a line of its own, or for it to hang up (as older copies
// do): a first copy that is frozen leaves the request unread in its queue,
// and only its silence tells.
//
// The runtime folder a start sees depends on how it was started: a start
// outside a login session falls back to a folder in /tmp, a later one in
// the session has /run/user/UID. A copy in either of the two also asks in
// the other, so that the user still gets one copy.
//
// The socket is a plain Unix domain socket watched by the event loop, which
// spares the program the network library and its start-up cost.
class TInstanceGuard : public QObject {
    Q_OBJECT
public:
    static constexpr char InstanceName[] = "SPINDRELProgram";

    // How long each end waits for the other.
    struct TPatience {
        // A later copy gives up on the first copy after this long, all told,
        // when it is stopped or its queue is full;
        int SignalMs = 3000;
        // and after this long when it runs but has not answered yet: it may
        // still be starting on a busy machine (or it hangs).
        int StartingMs = 20000;
        // A first copy hangs up on a connection that has not said what it
        // wants after this long.
        int RequestMs = 2000;
    };

    enum class TRole {
        FirstCopy,    // this copy runs and listens for activation requests
        LaterCopy,    // another copy runs and has been asked to come forward
        Unguarded,    // the guard could not work; run anyway (see Problem())
        NotAnswering, // a running copy holds the guard but does not answer; end
    };

    // `runtimeDirectory` empty: the user's runtime folder.
    explicit TInstanceGuard(const QString &runtimeDirectory = QString(), QObject *parent = nullptr);
    ~TInstanceGuard() override;

    // `activationToken` goes to the first copy when this is a later one.
    // Needs no application object, so that it can run before the toolkit
    // looks for a display: a later copy then ends whatever its own display.
    TRole Initialise(const QByteArray &activationToken = {});
    // A first copy answers requests from when this is called with an
    // application object there (at once when Initialise had one).
    void StartListening();

    // XDG_RUNTIME_DIR; when it is not set, the user's own /run/user/UID if
    // it is a real folder of theirs that no one else can enter; else a
    // folder of the user's own in /tmp.
    static QString RuntimeDirectory(const QString &sessionFolders = QStringLiteral("/run/user"));
    // The other of the two folders RuntimeDirectory() may choose, the
    // session's and the fallback in /tmp, when `folder` is one of them;
    // else nothing.
    static QString OtherRuntimeDirectory(const QString &folder,
                                         const QString &sessionFolders = QStringLiteral("/run/user"));

    // Before Initialise. Tests wait less for a copy that will not answer.
    void SetPatience(const TPatience &patience) { Patience = patience; }
    // Before Initialise: where else a running copy of this user may listen;
    // by default OtherRuntimeDirectory() of the runtime folder.
    void SetOtherRuntimeDirectory(const QString &folder) { OtherDirectory = folder; }

    // The socket's path, or "@" and its abstract name in the fallback.
    QString SocketPath() const;
    // Why the guard is off, or why this copy ends: a line for stderr.
    QString Problem() const { return ProblemText; }

    static QByteArray ActivationRequest(const QByteArray &activationToken = {});
    // What a first copy says back once it has a whole request.
    static QByteArray ActivationAnswer();

signals:
    // A later copy of the same user asked us to come to the front; the token
    // is empty when it had none.
    void ActivationRequested(const QByteArray &activationToken);

private:
    enum class TSignal { Delivered, NobodyListens, Busy, Stranger };

    bool UseRuntimeDirectory();
    TRole InitialiseWithLockFile(const QByteArray &activationToken);
    TRole InitialiseAbstract(const QByteArray &activationToken);
    bool Listen(int fd);
    void AcceptConnections();
    // `waitForStart`: a socket that is not there yet, or refuses, may belong
    // to a first copy still starting, and is tried again until the patience
    // runs out.
    TSignal SignalFirstCopy(const QByteArray &activationToken, bool waitForStart = true) const;
    TRole RoleAfterSignalling(const QByteArray &activationToken, const QString &unreachable);
    TRole MeetInOtherDirectory(const QByteArray &activationToken);
    void StopListening();
    TRole Unguarded(const QString &why);

    QString Directory;
    QString OtherDirectory;
    bool Abstract = false;
    std::unique_ptr<QLockFile> Lock;
    int ListeningSocket = -1;
    QSocketNotifier *Notifier = nullptr;
    QString ProblemText;
    TPatience Patience;
};
