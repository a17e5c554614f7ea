#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QLockFile;
class QSocketNotifier;

// One running copy per user. The first copy holds a lock file and listens on
// a local socket named after InstanceName in the user's private runtime
// folder; a later copy finds the lock taken, asks the first to come to the
// front, and ends. A guard that cannot work (no runtime folder, socket
// errors) lets the program run unguarded.
//
// The socket is a plain Unix domain socket watched by the event loop, which
// spares the program the network library and its start-up cost.
class TInstanceGuard : public QObject {
    Q_OBJECT
public:
    static constexpr char InstanceName[] = "SPINDRELProgram";

    enum class TRole {
        FirstCopy, // this copy runs and listens for activation requests
        LaterCopy, // another copy runs and has been asked to come forward
        Unguarded, // the guard could not work; run anyway
    };

    // `runtimeDirectory` empty: the user's runtime folder.
    explicit TInstanceGuard(const QString &runtimeDirectory = QString(), QObject *parent = nullptr);
    ~TInstanceGuard() override;

    TRole Initialise();

    QString SocketPath() const;

    // The request a later copy sends: the instance name and a line end.
    static QByteArray ActivationRequest();

signals:
    // A later copy of the same user asked us to come to the front.
    void ActivationRequested();

private:
    bool Listen();
    void AcceptConnections();
    void Serve(int connection);
    bool SignalFirstCopy() const;

    QString Directory;
    std::unique_ptr<QLockFile> Lock;
    int ListeningSocket = -1;
    QSocketNotifier *Notifier = nullptr;
};
