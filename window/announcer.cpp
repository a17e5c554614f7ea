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
    if (message.isEmpty())
        return;
    while (Messages.size() >= std::size_t(Kept)) {
        delete Messages.front();
        Messages.pop_front();
    }
    auto *announcement = new TAnnouncement(this, message);
    Messages.emplace_back(announcement);
    announcement->show();
}

QWidget *TAnnouncer::Current() const { return Messages.empty() ? nullptr : Messages.back().data(); }

TAnnouncement::TAnnouncement(QWidget *parent, const QString &message)
    : QWidget(parent), Text(message)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}
