// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessibleWidget>

#include "accessiblefactory.h"

namespace {

// A notification's name is its message from the start: setting it would
// be an event of its own, before the showing that is to be spoken.
class TAnnouncementAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncementAccessible(TAnnouncement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // The name comes straight from the message, so the widget's accessibleName is never set;
        // other texts are the base class's.
        if (t == QAccessible::Name)
            return static_cast<TAnnouncement *>(widget())->Message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *announcement = qobject_cast<TAnnouncement *>(object))
        return new TAnnouncementAccessible(announcement);
    return nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget *parent)
    : QWidget(parent)
{
    // Done before the first announcement can be made, so that its interface is found; a second
    // announcer's call changes nothing.
    InstallAccessibleFactory(Factory);
    setObjectName(QStringLiteral("Announcer"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void TAnnouncer::Announce(const QString &message)
{
    // An empty message also leaves the older notifications in place.
    if (message.isEmpty())
        return;
    // Room is made before adding: with eight held, the oldest goes and the new one is the eighth
    // again. An entry whose widget is already gone is null, which delete accepts.
    while (Messages.size() >= std::size_t(Kept)) {
        delete Messages.front();
        Messages.pop_front();
    }
    auto *announcement = new TAnnouncement(this, message);
    Messages.emplace_back(announcement);
    // Shown last, when the message is already in it, as the showing is what gets spoken.
    announcement->show();
}

QWidget *TAnnouncer::Current() const { return Messages.empty() ? nullptr : Messages.back().data(); }

TAnnouncement::TAnnouncement(QWidget *parent, const QString &message)
    : QWidget(parent), Text(message)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}
