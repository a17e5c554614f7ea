// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;
class QStatusBar;
class TAnnouncer;
class TColorGrid;

// "Select A Color": the 16 standard colours in a grid; Execute shows it
// modally and hands back the colour picked when it closes, however it closed.
//
// What the grid says is announced from the status bar of the window that
// owns the dialog, as that window's own messages are: a screen reader then
// says just the message, where from within the dialog it would say the
// dialog's name and the role with every one. A dialog without such a window
// has an empty status bar of its own. The announcements live only while the
// dialog is shown, so no message of an earlier showing comes back into view
// with it.
class TSelectAColorForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectAColorForm(QWidget *parent = nullptr);

    // Preselects a colour index, shows the dialog, returns the picked colour.
    QColor Execute();
    QColor Execute(int preselectedIndex);

    TColorGrid *TheColorGrid = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Announce(const QString &message);

    QPointer<TAnnouncer> Announcer;
    QPointer<QStatusBar> OwnStatusBar;
};
