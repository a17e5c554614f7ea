// SPDX-License-Identifier: GPL-3.0-or-later
//
// The four settings commands: each asks for a number, falls back and forces
// it into range, then brings the board up to date.
#include "window/mainform.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>

#include "puzzle/settings.h"

namespace {
// Room around the prompt, from its left edge to the box's right edge.
constexpr int DialogMargins = 24;
} // namespace

int TMainForm::InputBoxWidth(const QString &caption, const QString &prompt)
{
    // The window manager draws the title in a face of its own, usually larger
    // and bolder than ours, beside its buttons; leave room for all of that so
    // the title is never cut.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    titleFont.setPointSizeF(qMax(titleFont.pointSizeF(), 11.0));
    constexpr int TitleButtonsRoom = 140;
    const int title = QFontMetrics(titleFont).horizontalAdvance(caption) + TitleButtonsRoom;
    const int text = QFontMetrics(font()).horizontalAdvance(prompt) + DialogMargins;
    return qMax(title, text);
}

QString TMainForm::InputBox(const QString &caption, const QString &prompt, const QString &value)
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    // The box sizes itself to its layout, so the room goes to its prompt.
    if (auto *label = dialog.findChild<QLabel *>())
        label->setMinimumWidth(InputBoxWidth(caption, prompt) - DialogMargins);
    // Cancel keeps the value the box was opened with.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : value;
}

void TMainForm::SetStartPegMenuItemClick()
{
    const QString text = InputBox(QStringLiteral("Enter New Starting Peg Number"),
                                  QStringLiteral("Starting Peg Number (1-3"), QString::number(Puzzle.StartPeg));
    Settings::ApplyStartPeg(Puzzle, text.toStdString());
    PlaceLabels();
    ReInitialize();
}

void TMainForm::SetEndPegMenuItemClick()
{
    const QString text = InputBox(QStringLiteral("Enter New Ending Peg Number"),
                                  QStringLiteral("Ending Peg Number (1-3)"), QString::number(Puzzle.EndPeg));
    Settings::ApplyEndPeg(Puzzle, text.toStdString());
    PlaceLabels();
    ReInitialize();
}

void TMainForm::SetNumberOfDisksMenuItemClick()
{
    const QString text = InputBox(QStringLiteral("Enter The Number Of Disks"), QStringLiteral("Number of Disks (3-9)"),
                                  QString::number(Puzzle.NumberOfDisks));
    Settings::ApplyNumberOfDisks(Puzzle, text.toStdString());
    // The spindles' height and the base follow the number of disks.
    CalculateDiskSizesAndPositions();
}

void TMainForm::SetTimeDelayMenuItemClick()
{
    const QString text = InputBox(QStringLiteral("Enter Time Delay"), QStringLiteral("Number of milliseconds (0-100)"),
                                  QString::number(Puzzle.TimeDelay));
    Settings::ApplyTimeDelay(Puzzle, text.toStdString());
}
