// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>

#include <QPointer>
#include <QWidget>

// Says a short message to a screen reader without showing anything: every
// message is a new, empty notification in the status bar. Screen readers
// speak a notification when it comes into view (Orca does so for any object
// of that role), whatever has the focus, whereas a changed name or
// description is spoken only for the focused object. A new object each time
// also keeps the screen reader's cached name of an old one from being
// spoken instead.
//
// Nothing is dropped: a screen reader fetches a notification's name some
// time after it was shown, so the last few stay in place, and a message
// that follows close on another neither deletes nor renames it. Each
// message is one accessibility event, its showing: its name is its own
// from the start, never set afterwards.
class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget *parent);

    void Announce(const QString &message);
    // The latest notification, if any.
    QWidget *Current() const;
    // How many notifications stay in place at most.
    static constexpr int Kept = 8;

private:
    std::deque<QPointer<QWidget>> Messages;
};

// One message: what the screen reader meets as a notification.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    TAnnouncement(QWidget *parent, const QString &message);
    const QString &Message() const { return Text; }

private:
    const QString Text;
};
