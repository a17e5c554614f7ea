// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

#include "board.h"
#include "shape.h"

namespace {

// The board: its children are the painted parts, labels and buttons on it,
// in the order they were made, of which only the shown ones are presented.
class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(QWidget *board) : QAccessibleWidget(board, QAccessible::Pane) {}

    // Counted afresh at each call, as are the lookups below, so an index holds only until
    // something on the board shows or hides.
    int childCount() const override { return int(Shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A hidden child is missing from the list, so it too gets -1, like an interface without an
        // object.
        return child && child->object() ? int(Shown().indexOf(child->object())) : -1;
    }

private:
    // Walks the board's QObject children in their order, so the indices count shown ones only: if
    // the second of three is hidden, the third has index 1. Children that are neither shapes nor
    // widgets are passed over.
    QList<QObject *> Shown() const
    {
        QList<QObject *> shown;
        for (QObject *child : widget()->children()) {
            if (auto *shape = qobject_cast<TShape *>(child)) {
                if (shape->IsShown())
                    shown << shape;
            } else if (auto *control = qobject_cast<QWidget *>(child)) {
                // Visibility is asked relative to the board, so a control still counts while the
                // board itself is hidden; a child that is a window of its own does not.
                if (!control->isWindow() && control->isVisibleTo(widget()))
                    shown << control;
            }
        }
        return shown;
    }
};

// A painted part: a graphic with the name and description it is given,
// where it stands on the board, a child of the board.
class TShapeAccessible : public QAccessibleObject {
public:
    explicit TShapeAccessible(TShape *shape) : QAccessibleObject(shape) {}

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(Shape()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A shape keeps its own shown flag when the board is hidden, so both are asked.
        state.invisible = !Shape()->IsShown() || !Board()->isVisible();
        return state;
    }
    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Name:
            return Shape()->Name();
        case QAccessible::Description:
            return Shape()->Description();
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        const QRect area = Shape()->Rect();
        // The shape's rectangle is in board coordinates, but accessibility wants the screen's.
        // With the board's corner at (100, 50), a part at (0, 204) is reported at (100, 254), its
        // size unchanged.
        return {Board()->mapToGlobal(area.topLeft()), area.size()};
    }

private:
    // The unchecked cast holds because Factory makes this interface only for a TShape.
    TShape *Shape() const { return static_cast<TShape *>(object()); }
    QWidget *Board() const { return static_cast<QWidget *>(Shape()->parent()); }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *shape = qobject_cast<TShape *>(object))
        return new TShapeAccessible(shape);
    // TBoard has no Q_OBJECT macro, so qobject_cast can't pick it out; dynamic_cast can.
    if (auto *board = dynamic_cast<TBoard *>(object))
        return new TBoardAccessible(board);
    // Null leaves the object to the other factories and Qt's own.
    return nullptr;
}

} // namespace

void InstallAccessibility() { InstallAccessibleFactory(Factory); }
