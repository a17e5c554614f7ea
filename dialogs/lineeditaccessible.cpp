// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineeditaccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include "window/accessiblefactory.h"

namespace {

// Presents a plain QLineEdit to assistive technology through three interfaces on one object,
// reading and writing the field directly and keeping no copy of its text. Factory hands out such
// an object for a field that qualifies, and interface_cast then leads callers to its text and
// editing parts. Offsets count QString's UTF-16 units and ranges leave out their end, so 1 to 3 in
// "abcd" is "bc". The editing methods rebuild the whole text and pass it to setText, which also
// clears the undo history and the selection.
class TLineEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TLineEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // Each cast moves the pointer to the matching base before it becomes void *. A bare `this`
    // would carry the wrong address, as the three bases lie at different places in the object.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !Edit()->isReadOnly())
            Edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // selectionStart() is -1 when nothing is selected, so both offsets stay 0 in that case and
        // for an index other than 0.
        if (selectionIndex != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + int(Edit()->selectedText().size());
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The field wants a start and a length: 2 to 5 becomes start 2, length 3.
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range has to stop here: 3 to 2 would give mid a length of -1, which means
        // everything up to the end.
        if (startOffset > endOffset)
            return QString();
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Measured from the cursor, the one place in the text the field tells.
        const QString text = Edit()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Taking the distance from the cursor allows for text scrolled sideways. With characters 8
        // wide, the cursor at 3 and offset 1, x is the cursor's x + 8 - 24, so 16 to its left.
        const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset))
                      - metrics.horizontalAdvance(text.left(Edit()->cursorPosition()));
        const QRect local(x, cursor.y(), metrics.horizontalAdvance(text.at(offset)), cursor.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = Edit()->mapFromGlobal(point);
        // cursorPositionAt gives a position even for a point outside the field, hence the test; -1
        // says there is no text there.
        return Edit()->rect().contains(local) ? Edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The field keeps its cursor in view, so moving the cursor does the scrolling. The start
        // comes last and the cursor stays there.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // The text has one look throughout: one run covers it all.
        const int count = characterCount();
        // For "10", offsets 0 and 1 give the run 0 to 2. Offset 2, just past the end, gives the
        // empty run 2 to 2, and -1 gives 0 to 0.
        if (offset < 0 || offset >= count) {
            *startOffset = *endOffset = qBound(0, offset, count);
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        if (Edit()->isReadOnly())
            return;
        Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        if (Edit()->isReadOnly())
            return;
        Edit()->setText(Edit()->text().insert(offset, text));
        // setText leaves the cursor at the end, so it is put back behind the new text: "xy"
        // inserted at 1 leaves it at 3.
        Edit()->setCursorPosition(offset + int(text.size()));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (Edit()->isReadOnly())
            return;
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast needs no check because the constructor accepts nothing but a QLineEdit.
    QLineEdit *Edit() const { return static_cast<QLineEdit *>(widget()); }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // Only the field itself: a subclass may present itself otherwise.
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    auto *edit = qobject_cast<QLineEdit *>(object);
    // text() hands out the field's real content, so a field that displays something else must not
    // get this object.
    if (!edit || edit->echoMode() != QLineEdit::Normal)
        return nullptr;
    return new TLineEditAccessible(edit);
}

} // namespace

void InstallLineEditAccessibility() { InstallAccessibleFactory(Factory); }
