// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// One running copy per user, through the desktop's session bus. The bus is
// private to the user and checks who connects; it gives a well-known name
// to one connection at a time, atomically, and forwards calls to its owner.
// So the first copy owns the program's name and answers the desktop's
// org.freedesktop.Application interface on it; a later copy finds the name
// owned, asks the owner to Activate, and ends. The desktop itself starts or
// raises the game the same way (the menu entry is D-Bus activatable).
//
// Nothing is kept in any file or folder. Without a session bus the program
// runs unguarded and says so.
class TInstanceGuard : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // The AppStream id, which the menu entry's file is named after.
    static constexpr char ServiceName[] = "io.github.spindrel.spindrel";
    static constexpr char ObjectPath[] = "/io/github/spindrel/spindrel";
    static constexpr char Interface[] = "org.freedesktop.Application";

    // How long a later copy waits for the first copy's answer.
    struct TPatience {
        // A copy that is stopped (SIGSTOP, a debugger) gets this long;
        int CallMs = 3000;
        // one that runs may still be starting on a busy machine, and gets
        // this long all told.
        int StartingMs = 20000;
    };

    enum class TRole {
        FirstCopy,    // this copy owns the name and answers on it
        LaterCopy,    // the first copy has been asked to come forward
        Unguarded,    // no session bus to use; run anyway (see Problem())
        NotAnswering, // the name's owner does not come forward; end
    };

    // `bus`: the session bus when not connected (tests give a bus of their own).
    explicit TInstanceGuard(const QDBusConnection &bus = QDBusConnection(QString()), QObject *parent = nullptr);
    ~TInstanceGuard() override;

    // `platformData`: this start's activation token, as Activate takes it.
    // Needs no application object, so that it can run before the toolkit
    // looks for a display: a later copy then ends whatever its own display.
    TRole Initialise(const QVariantMap &platformData = {});
    void SetPatience(const TPatience &patience) { Patience = patience; }

    // Why the guard is off, or why this copy ends: a line for stderr.
    QString Problem() const { return ProblemText; }

    // What a start passes on: its own activation token, taken from the
    // variables the desktop starts programs with.
    static QVariantMap StartPlatformData();
    // Whether a session bus is there to connect to: its address is set, or
    // the user's runtime folder holds one.
    static bool SessionBusExpected();

public slots:
    // org.freedesktop.Application. The game has no documents and no actions.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platformData);
    Q_SCRIPTABLE void ActivateAction(const QString &actionName, const QVariantList &parameter,
                                     const QVariantMap &platformData);

signals:
    // A later start, or the desktop, asked the game to come to the front;
    // `platformData` may carry an activation token.
    void ActivationRequested(const QVariantMap &platformData);

private:
    enum class TCall { Answered, NoOwner, Silent, Refused };
    TCall CallActivate(const QVariantMap &platformData, QString &error);
    TRole Unguarded(const QString &why);
    TRole NotAnswering(const QString &why);

    QDBusConnection Bus;
    bool Owner = false;
    QString ProblemText;
    TPatience Patience;
};
