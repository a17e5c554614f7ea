// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// Says a short message to a screen reader without showing anything: every
// message is a new, empty notification in the status bar. Screen readers
// speak a notification when it comes into view (Orca does so for any object
// of that role), whatever has the focus, whereas a changed name or
// description is spoken only for the focused object. A new object each time
// also keeps the screen reader's cached name of an old one from being
// spoken instead.
class TAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget *parent);

    void Announce(const QString &message);
    // The notification now in view, if any.
    QWidget *Current() const { return Message; }

private:
    QPointer<QWidget> Message;
};

// One message: what the screen reader meets as a notification.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    TAnnouncement(QWidget *parent, const QString &message);
};
