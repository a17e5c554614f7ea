// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QLockFile;
class QSocketNotifier;

// One running copy per user. The first copy holds a lock file and listens on
// a local socket named after InstanceName in the user's private runtime
// folder; a later copy finds the lock taken, asks the first to come to the
// front, and ends.
//
// Only folders that are the user's own and closed to everyone else are ever
// used or looked in, so no other user can bind, hold or answer in the
// guard's place. Where the runtime folder cannot serve (it is missing, not
// the user's own, or its path is too long for a socket), the guard uses a
// folder of the user's own in their home instead. Both ends also check that
// the other is run by the same user. A guard that cannot work lets the
// program run unguarded and says why.
//
// The request is the instance name and a line end, optionally followed by a
// line "token TOKEN" carrying the desktop's activation token; a first copy
// that knows only the name reads no further, so old and new copies agree.
// The later copy then closes its side for writing and waits for the first
// copy's answer, "coming", or for it to hang up without a word (as older
// copies do): a first copy that is frozen leaves the request unread in its
// queue, and only its silence tells. A connection reset is no answer: the
// copy that held the lock has ended, and the later copy takes the lock anew.
//
// The runtime folder a start sees depends on how it was started: a start
// outside a login session falls back to a folder in /tmp, a later one in
// the session has /run/user/UID. A start looks in all the places a copy of
// the user may listen (the two folders and the one in the home, those that
// are there and the user's own), always in the same order, and takes its
// turn at each of them before it listens, so that two starts that see
// different folders neither both run nor wait for each other.
//
// The socket is a plain Unix domain socket watched by the event loop, which
// spares the program the network library and its start-up cost. However
// many connections come, the first copy takes only so many at a time.
class TInstanceGuard : public QObject {
    Q_OBJECT
public:
    static constexpr char InstanceName[] = "SPINDRELProgram";
    // At most this many accepted connections wait for their request at
    // once; further ones wait in the socket's queue.
    static constexpr int MaxConnections = 32;
    // Each time the socket wakes the event loop, at most this many are taken.
    static constexpr int AcceptsPerWakeUp = 8;

    // How long each end waits for the other.
    struct TPatience {
        // A later copy gives up on the first copy after this long, all told,
        // when it is stopped or its queue is full;
        int SignalMs = 3000;
        // and after this long when it runs but has not answered yet: it may
        // still be starting on a busy machine (or it hangs). A start waits
        // as long at most for its turn.
        int StartingMs = 20000;
        // A first copy hangs up on a connection that has not said what it
        // wants after this long, and tries again this long after it ran out
        // of file descriptors.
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
    // Where a copy listens whose runtime folder cannot serve: .cache/spindrel
    // in the home ($HOME when it is the user's own, else the one the user
    // database names); nothing when no home of the user's own is there.
    static QString HomeDirectory();

    // Before Initialise. Tests wait less for a copy that will not answer.
    void SetPatience(const TPatience &patience) { Patience = patience; }
    // Before Initialise: where else a running copy of this user may listen;
    // by default OtherRuntimeDirectory() of the runtime folder.
    void SetOtherRuntimeDirectory(const QString &folder) { OtherDirectory = folder; }
    // Before Initialise: the folder in the home; by default HomeDirectory().
    void SetHomeDirectory(const QString &folder) { Home = folder; }

    // The socket's path.
    QString SocketPath() const;
    // Why the guard is off, or why this copy ends: a line for stderr.
    QString Problem() const { return ProblemText; }
    // Accepted connections that have not ended yet.
    int ConnectionsInFlight() const { return InFlight; }
    // Whether the first copy takes new connections now: not while it has
    // MaxConnections, nor for a while after it ran out of file descriptors.
    bool Accepting() const;

    static QByteArray ActivationRequest(const QByteArray &activationToken = {});
    // What a first copy says back once it has a whole request.
    static QByteArray ActivationAnswer();

signals:
    // A later copy of the same user asked us to come to the front; the token
    // is empty when it had none.
    void ActivationRequested(const QByteArray &activationToken);

private:
    enum class TSignal { Delivered, NobodyListens, Busy, Stranger, Reset };
    enum class TLock { Taken, Held, Failed };

    // The folders to look in, in the order every start uses.
    QStringList FoldersToLookIn() const;
    TLock TakeLock();
    TRole ListenInDirectory();
    bool Listen(int fd);
    void AcceptConnections();
    void ConnectionEnded();
    void WatchAgain();
    // `waitForStart`: a socket that is not there yet, or refuses, may belong
    // to a first copy still starting, and is tried again until the patience
    // runs out.
    TSignal SignalFirstCopy(const QString &socketPath, const QByteArray &activationToken,
                            bool waitForStart = true) const;
    void StopListening();
    TRole Unguarded(const QString &why);
    TRole NotAnswering(const QString &socketPath);

    QString Directory;
    QString OtherDirectory;
    QString Home;
    std::unique_ptr<QLockFile> Lock;
    int ListeningSocket = -1;
    QSocketNotifier *Notifier = nullptr;
    int InFlight = 0;
    // Set while the guard waits for file descriptors to come free.
    QTimer OutOfFiles;
    QString ProblemText;
    TPatience Patience;
};
