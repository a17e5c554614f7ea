// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QAccessible>
#include <QColor>
#include <QWidget>

// The 16 standard colours, four to a row, index 0 at the top left, and
// their names.
extern const std::array<QColor, 16> GridColors;
extern const std::array<const char *, 16> GridColorNames;

// The index whose colour is exactly `colour`; 0 (black) for a colour that is
// not in the table.
int ColorToGridIndex(const QColor &colour);

// The name of colour `index` in the player's language.
QString GridColorName(int index);

// A 4 x 4 grid of the standard colours. The picked cell is marked "FG".
// Mouse: the left button picks a cell. Keyboard: the arrow keys move the
// selection frame, F or Space picks the selected cell. A screen reader
// meets it as a list of 16 named colours (see colorgridaccessible.h), and
// the grid says the current colour whenever it gets the focus, and every
// pick, through Spoken.
class TColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit TColorGrid(QWidget *parent = nullptr);

    int ForegroundIndex() const { return Foreground; }
    // Picks the cell and moves the keyboard selection onto it.
    void SetForegroundIndex(int index);
    // The cell the keyboard selection frame is on.
    int SelectedIndex() const { return Selected; }
    // Where a cell lies in the widget.
    QRect CellRect(int index) const;
    int IndexAt(const QPoint &point) const;

    QSize sizeHint() const override { return {100, 100}; }
    QSize minimumSizeHint() const override { return {32, 32}; }

signals:
    void ForegroundIndexChanged(int index);
    // A message for a screen reader. The grid does not announce it itself:
    // where an announcement sits decides what else a screen reader says
    // with it, and that is the window's business.
    void Spoken(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    static constexpr int Columns = 4;
    // Tells a screen reader which cell the keyboard is on, or which is picked.
    void Announce(QAccessible::Event what, int index);
    // Says a colour to a screen reader, wherever its attention is.
    void Say(const QString &format, int index);

    int Foreground = 1;
    int Selected = 1;
};
