// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

// Hands every dialog that is shown modally to a callback, from the event
// processing that follows its showing: by then the dialog's own event loop
// runs, as when a user answers it. No timer is involved, so the answer comes
// at the same point of the program however busy the machine is.
class TDialogWatcher : public QObject {
public:
    explicit TDialogWatcher(std::function<void(QDialog *)> onDialog) : OnDialog(std::move(onDialog))
    {
        qApp->installEventFilter(this);
    }
    ~TDialogWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isModal()) {
                QPointer<QDialog> shown(dialog);
                QMetaObject::invokeMethod(
                    this, [this, shown] {
                        if (shown && shown->isVisible())
                            OnDialog(shown);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void(QDialog *)> OnDialog;
};
