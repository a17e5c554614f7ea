// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

TAnnouncer::TAnnouncer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void TAnnouncer::Announce(const QString &message)
{
    delete Message;
    Message = new TAnnouncement(this, message);
    Message->show();
}

TAnnouncement::TAnnouncement(QWidget *parent, const QString &message)
    : QWidget(parent)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(message);
}
