// SPDX-License-Identifier: GPL-3.0-or-later
#include "colorgridaccessible.h"

#include <array>

#include <QAccessibleWidget>
#include <QPointer>

#include "colorgrid.h"
#include "window/accessiblefactory.h"

namespace {

// One cell. It is no object of its own, so the grid's interface owns it.
class TColorCellAccessible : public QAccessibleInterface {
public:
    TColorCellAccessible(TColorGrid *grid, int index) : Grid(grid), Index(index) {}

    bool isValid() const override { return !Grid.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return Grid ? Grid->window()->windowHandle() : nullptr; }
    // Asks Qt for the grid's interface each time instead of storing a pointer to it, so a cell
    // holds no reference to its parent that could go stale.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(Grid.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // The picked colour says so in its name: Orca leaves a list item's
        // selected state unspoken.
        if (t != QAccessible::Name)
            return QString();
        const QString name = GridColorName(Index);
        //: What a screen reader calls the cell of the picked colour; %1 is the colour's name.
        return Grid && Grid->ForegroundIndex() == Index ? TColorGrid::tr("%1, selected").arg(name) : name;
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!Grid)
            return {};
        const QRect cell = Grid->CellRect(Index);
        return QRect(Grid->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // Selected follows the picked colour and focused follows the keyboard frame, so after an
        // arrow key the two states sit on different cells until F or Space is pressed.
        state.selected = Grid && Grid->ForegroundIndex() == Index;
        state.focused = Grid && Grid->hasFocus() && Grid->SelectedIndex() == Index;
        state.invisible = !Grid || !Grid->isVisible();
        return state;
    }

private:
    // Becomes null when the grid is destroyed. A screen reader may still hold the cell then, so
    // the methods that use the grid test this first and the cell reports itself invalid.
    QPointer<TColorGrid> Grid;
    int Index;
};

// Presents the grid as a list and makes its 16 cells up front. Child index, cell index and colour
// index are the same number, which lets the grid's own index methods serve here unchanged.
class TColorGridAccessible : public QAccessibleWidget {
public:
    explicit TColorGridAccessible(TColorGrid *grid) : QAccessibleWidget(grid, QAccessible::List)
    {
        // Registering hands the cell to Qt's accessibility cache and yields an id. The cells have
        // no QObject whose destruction would remove them, so the destructor must delete each by
        // its id.
        for (int i = 0; i < int(Cells.size()); ++i)
            Cells[i] = QAccessible::registerAccessibleInterface(new TColorCellAccessible(grid, i));
    }
    ~TColorGridAccessible() override
    {
        for (QAccessible::Id id : Cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(Cells.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < int(Cells.size()) ? QAccessible::accessibleInterface(Cells[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < int(Cells.size()); ++i)
            if (QAccessible::accessibleInterface(Cells[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A point outside the grid gives index -1, which child() turns into a null pointer.
        const int index = Grid()->IndexAt(Grid()->mapFromGlobal(QPoint(x, y)));
        return child(index);
    }
    QAccessibleInterface *focusChild() const override
    {
        return Grid()->hasFocus() ? child(Grid()->SelectedIndex()) : nullptr;
    }

private:
    TColorGrid *Grid() const { return static_cast<TColorGrid *>(widget()); }
    std::array<QAccessible::Id, 16> Cells{};
};

// Returns null for any object that is not a colour grid, leaving it to other factories.
QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<TColorGrid *>(object))
        return new TColorGridAccessible(grid);
    return nullptr;
}

} // namespace

void InstallColorGridAccessibility() { InstallAccessibleFactory(Factory); }
