// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QTextEdit;
class QPushButton;

// "About the Spindrel Program": a centred text with the program's version and
// a small picture of the puzzle.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // The version is read from the program file named ProgramFileName in
    // `programDirectory`.
    TAboutForm(QWidget *parent, const QString &programDirectory);

    QTextEdit *AboutInfoMemo = nullptr;
    QFrame *BitmapPanel = nullptr;
    QLabel *BitmapImage = nullptr;
    QPushButton *OkButton = nullptr;

    // The text box's line `index`, counted from 0.
    QString Line(int index) const;

    static constexpr char ProgramFileName[] = "spindrel";

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate(const QString &programDirectory);
};
