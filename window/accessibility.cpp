// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "board.h"
#include "shape.h"

namespace {

// The board: its children are the shapes, labels and buttons on it, of
// which only the shown ones are presented.
class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(QWidget *board) : QAccessibleWidget(board, QAccessible::Pane) {}

    int childCount() const override { return int(Shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() ? int(Shown().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> Shown() const
    {
        QList<QWidget *> shown;
        for (QWidget *child : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisibleTo(widget()))
                shown << child;
        return shown;
    }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *shape = qobject_cast<TShape *>(object))
        return new QAccessibleWidget(shape, QAccessible::Graphic);
    if (auto *board = dynamic_cast<TBoard *>(object))
        return new TBoardAccessible(board);
    return nullptr;
}

} // namespace

void InstallAccessibility() { InstallAccessibleFactory(Factory); }
