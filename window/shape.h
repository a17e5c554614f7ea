// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-pixel outline: a disk, a spindle or the base.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr);

    QColor FillColor() const { return Fill; }
    void SetFillColor(const QColor &colour);
    QColor PenColor() const { return Pen; }
    void SetPenColor(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor Fill = Qt::white;
    QColor Pen = Qt::black;
};
