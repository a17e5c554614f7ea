// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class TColorGrid;

// "Select A Color": the 16 standard colours in a grid; Execute shows it
// modally and hands back the colour picked when it closes, however it closed.
class TSelectAColorForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectAColorForm(QWidget *parent = nullptr);

    // Preselects a colour index, shows the dialog, returns the picked colour.
    QColor Execute();
    QColor Execute(int preselectedIndex);

    TColorGrid *TheColorGrid = nullptr;
    QPushButton *OKButton = nullptr;
};
