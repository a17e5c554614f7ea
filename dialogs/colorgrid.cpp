// SPDX-License-Identifier: GPL-3.0-or-later
#include "colorgrid.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "colorgridaccessible.h"

const std::array<QColor, 16> GridColors = {
    QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
    QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
    QColor(128, 128, 128), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
    QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255),
};

const std::array<const char *, 16> GridColorNames = {
    //: The 16 standard colours of the colour dialog. Each name is spoken alone, as a noun ("Red, selected"),
    //: and after "Current colour:": write it as a noun stands in a list of colours.
    QT_TRANSLATE_NOOP("TColorGrid", "black"),
    //: Dark red (#800000).
    QT_TRANSLATE_NOOP("TColorGrid", "maroon"),
    //: Dark green (#008000).
    QT_TRANSLATE_NOOP("TColorGrid", "green"),
    //: Dark yellow-green (#808000).
    QT_TRANSLATE_NOOP("TColorGrid", "olive"),
    //: Dark blue (#000080).
    QT_TRANSLATE_NOOP("TColorGrid", "navy"),
    //: Dark purple (#800080).
    QT_TRANSLATE_NOOP("TColorGrid", "purple"),
    //: Dark blue-green (#008080), as players name it.
    QT_TRANSLATE_NOOP("TColorGrid", "teal"),
    //: Light grey (#C0C0C0).
    QT_TRANSLATE_NOOP("TColorGrid", "silver"),
    //: Middle grey (#808080).
    QT_TRANSLATE_NOOP("TColorGrid", "gray"),
    QT_TRANSLATE_NOOP("TColorGrid", "red"),
    //: Bright green (#00FF00).
    QT_TRANSLATE_NOOP("TColorGrid", "lime"),
    QT_TRANSLATE_NOOP("TColorGrid", "yellow"),
    QT_TRANSLATE_NOOP("TColorGrid", "blue"),
    //: Bright pink-purple, magenta (#FF00FF).
    QT_TRANSLATE_NOOP("TColorGrid", "fuchsia"),
    //: Bright blue-green, cyan (#00FFFF).
    QT_TRANSLATE_NOOP("TColorGrid", "aqua"),
    QT_TRANSLATE_NOOP("TColorGrid", "white"),
};

QString GridColorName(int index) { return TColorGrid::tr(GridColorNames[index]); }

namespace {

// The relative luminance by which contrast is measured for the eye
// (sRGB channels made linear, weighted by how bright each looks).
double Luminance(const QColor &colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// Black or white, whichever contrasts more with `background`. A grey
// threshold misjudges the saturated colours: white on lime reads at barely
// above 1:1. One of the two always reaches well over 4:1.
QColor InkOn(const QColor &background)
{
    const double l = Luminance(background);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? Qt::black : Qt::white;
}

} // namespace

int ColorToGridIndex(const QColor &colour)
{
    for (int i = 0; i < int(GridColors.size()); ++i)
        if (GridColors[i].rgb() == colour.rgb())
            return i;
    return 0;
}

TColorGrid::TColorGrid(QWidget *parent)
    : QWidget(parent)
{
    InstallColorGridAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Colour grid"));
}

void TColorGrid::SetForegroundIndex(int index)
{
    if (index < 0 || index >= int(GridColors.size()))
        return;
    Selected = index;
    if (Foreground != index) {
        Foreground = index;
        emit ForegroundIndexChanged(index);
        Announce(QAccessible::Selection, index);
    }
    update();
}

void TColorGrid::Announce(QAccessible::Event what, int index)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, what);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void TColorGrid::Say(const QString &format, int index) { emit Spoken(format.arg(GridColorName(index))); }

void TColorGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    Announce(QAccessible::Focus, Selected);
    // After the screen reader has said the list itself.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            //: Spoken when the colour grid gets the focus; %1 is a colour's name.
            Say(tr("Current colour: %1."), Foreground);
    });
}

QRect TColorGrid::CellRect(int index) const
{
    // Edges from proportions, so the cells tile the widget exactly at any size.
    const int column = index % Columns;
    const int row = index / Columns;
    const int left = width() * column / Columns;
    const int right = width() * (column + 1) / Columns;
    const int top = height() * row / Columns;
    const int bottom = height() * (row + 1) / Columns;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int TColorGrid::IndexAt(const QPoint &point) const
{
    for (int i = 0; i < int(GridColors.size()); ++i)
        if (CellRect(i).contains(point))
            return i;
    return -1;
}

void TColorGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (int i = 0; i < int(GridColors.size()); ++i) {
        const QRect cell = CellRect(i);
        painter.fillRect(cell, GridColors[i]);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }

    // The picked cell: a frame and "FG" in a colour that stands out on it.
    const QRect picked = CellRect(Foreground);
    const QColor ink = InkOn(GridColors[Foreground]);
    painter.setPen(QPen(ink, 2));
    painter.drawRect(picked.adjusted(1, 1, -1, -1));
    QFont font = painter.font();
    font.setPixelSize(qMax(6, picked.height() / 3));
    font.setBold(true);
    painter.setFont(font);
    //: Marks the picked colour in its cell: short for "foreground". Two or three letters at
    //: most, or a sign such as a check mark.
    painter.drawText(picked, Qt::AlignCenter, tr("FG"));

    // The keyboard selection: a dotted frame two pixels wide inside the
    // selected cell, in the ink that stands out on it.
    if (hasFocus()) {
        const QColor frame = InkOn(GridColors[Selected]);
        painter.setPen(QPen(frame, 2, Qt::DotLine, Qt::FlatCap));
        painter.drawRect(CellRect(Selected).adjusted(4, 4, -4, -4));
    }
}

void TColorGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = IndexAt(event->position().toPoint());
    if (index >= 0) {
        SetForegroundIndex(index);
        //: Spoken when a colour is picked; %1 is the colour's name.
        Say(tr("%1 selected."), index);
    }
}

void TColorGrid::keyPressEvent(QKeyEvent *event)
{
    int row = Selected / Columns;
    int column = Selected % Columns;
    switch (event->key()) {
    case Qt::Key_Left: column = (column + Columns - 1) % Columns; break;
    case Qt::Key_Right: column = (column + 1) % Columns; break;
    case Qt::Key_Up: row = (row + Columns - 1) % Columns; break;
    case Qt::Key_Down: row = (row + 1) % Columns; break;
    case Qt::Key_F:
    case Qt::Key_Space:
        // Said even when it was picked already, so a key is never silent.
        SetForegroundIndex(Selected);
        Say(tr("%1 selected."), Selected);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    Selected = row * Columns + column;
    update();
    Announce(QAccessible::Focus, Selected);
}
